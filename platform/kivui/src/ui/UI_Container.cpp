#include <kivui/ui/UI_Container.h>

#include <kivui/skervin/Skervin.h>
#include <kivui/ui/UI_NodeManager.h>

namespace kivui::ui {

UI_Container::~UI_Container() {
  // Children that others still hold must not point back at a dead container, nor keep the focus.
  UI_NodeManager* m = UI_NodeManager::Peek();
  const ChildList children = mChildren;
  for (auto& child : children) {
    child->UI_SetParent(nullptr);
    if (m) m->SubtreeLeaving(child.get());
  }
}

boost::intrusive_ptr<UI_Node> UI_Container::ChildGet(unsigned long index) const {
  return index < mChildren.size() ? mChildren[index] : nullptr;
}

long UI_Container::ChildFind(const UI_Node* child) const {
  for (std::size_t i = 0; i < mChildren.size(); ++i) {
    if (mChildren[i].get() == child) return long(i);
  }
  return -1;
}

bool UI_Container::IsSelfOrAncestor(const UI_Node* node) const {
  for (const UI_Node* n = this; n; n = n->UI_GetParent()) {
    if (n == node) return true;
  }
  return false;
}

void UI_Container::ChildPushBack(const boost::intrusive_ptr<UI_Node>& child) { ChildInsert(ChildSize(), child); }

void UI_Container::ChildInsert(unsigned long index, const boost::intrusive_ptr<UI_Node>& child) {
  if (!child || IsSelfOrAncestor(child.get())) return;
  const boost::intrusive_ptr<UI_Node> hold = child;
  if (child->UI_GetParentNode() == this) {
    // Already here: a move, which keeps the focus where it is.
    ChildMove(static_cast<unsigned long>(ChildFind(child.get())), index < ChildSize() ? index : ChildSize() - 1);
    return;
  }
  if (UI_Container* old = child->UI_GetParentNode()) {
    old->ChildRemove(child);
    // The focus leaving it may have moved the child, or this container, meanwhile: what that did
    // stands, rather than a node in two lists or a tree that holds itself.
    if (child->UI_GetParentNode() || IsSelfOrAncestor(child.get())) return;
  }
  if (index > mChildren.size()) index = ChildSize();
  mChildren.insert(mChildren.begin() + long(index), child);
  child->UI_SetParent(this);
  ChildAdded(child.get());
  if (child->UI_IsShown()) {
    const RectT<long> r = child->UI_GetLocalRect(true);
    UI_Invalidate(&r);
  }
}

void UI_Container::ChildMove(unsigned long from, unsigned long to) {
  if (from >= mChildren.size() || to >= mChildren.size() || from == to) return;
  boost::intrusive_ptr<UI_Node> child = mChildren[from];
  mChildren.erase(mChildren.begin() + long(from));
  mChildren.insert(mChildren.begin() + long(to), child);
  ChildOrderChanged();
  UI_Invalidate(nullptr);
}

bool UI_Container::ChildRemove(const boost::intrusive_ptr<UI_Node>& node) {
  if (ChildFind(node.get()) < 0) return false;
  // Held for the call: the focus change below may let go of this container's last other holder
  // (one still being built has none, and a first reference would delete it when let go).
  const boost::intrusive_ptr<UI_Container> self(RefCount() > 0 ? this : nullptr);
  // A copy: `node` may name an entry of mChildren, which the focus change below can move.
  const boost::intrusive_ptr<UI_Node> child = node;
  if (child->UI_IsShown()) {
    const RectT<long> r = child->UI_GetLocalRect(true);
    UI_Invalidate(&r);
  }
  if (UI_NodeManager* m = UI_NodeManager::Peek()) m->SubtreeLeaving(child.get());
  // The focus change above may have changed the children.
  const long at = ChildFind(child.get());
  if (at < 0) return true;
  mChildren.erase(mChildren.begin() + at);
  child->UI_SetParent(nullptr);
  ChildRemoved(child.get());
  return true;
}

bool UI_Container::ChildRequestRemove(const boost::intrusive_ptr<UI_Node>& child) { return ChildRemove(child); }

void UI_Container::DeleteChildren() {
  while (!mChildren.empty()) ChildRemove(mChildren.back());
}

UI_Node* UI_Container::UI_FindNodeAt(const PointT<float>& local) {
  if (!UI_Node::UI_FindNodeAt(local)) return nullptr;
  for (auto it = mChildren.rbegin(); it != mChildren.rend(); ++it) {
    UI_Node* child = it->get();
    if (!child->UI_IsShown() || child->UI_IsDisabled() || child->UI_HasPlatformWindow()) continue;
    const RectT<float> r = child->UI_GetLocalRectF(true);
    if (UI_Node* hit = child->UI_FindNodeAt(PointT<float>(local.x - r.x, local.y - r.y))) return hit;
  }
  return this;
}

void UI_Container::UI_Draw(skervin::Skervin* skervin) {
  skervin::SurfaceInterface* surface = skervin->GetSurface();
  // A copy: drawing must not be upset by a child that changes the tree.
  const ChildList children = mChildren;
  for (const auto& child : children) {
    if (!child->UI_IsShown() || child->UI_HasPlatformWindow() || !child->UI_SupportsSkervin()) continue;
    const RectT<float> r = child->UI_GetLocalRectF(true);
    skervin::SurfaceStateSaver saver(surface);
    surface->Translate(PointT<float>(r.x, r.y));
    surface->ClipToRect(RectT<float>(0, 0, r.width, r.height));
    if (surface->GetClipBounds().IsEmpty()) continue;
    child->UI_Draw(skervin);
  }
}

}  // namespace kivui::ui
