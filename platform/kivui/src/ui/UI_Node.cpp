/*
 * Implements what a node in the UI tree does by default: geometry, visibility, coordinate
 * conversion, repaint requests, hit testing and Tab traversal. A node stores its rectangle in its
 * parent's coordinates, so conversions add up offsets along the parent pointers, and repaint
 * requests climb the same way. Focus, mouse-over and timers are kept in the shared UI_NodeManager,
 * to which the methods here forward with this node as the key. The destructor makes that manager
 * forget the node, because it holds raw pointers to nodes.
 */
#include <kivui/ui/UI_Node.h>

#include <algorithm>

#include <kivui/skervin/Skervin.h>
#include <kivui/ui/KeyboardEvent.h>
#include <kivui/ui/MouseEvent.h>
#include <kivui/ui/OS_Window.h>
#include <kivui/ui/UI_Container.h>
#include <kivui/ui/UI_NodeManager.h>
#include <kivui/utility/ModifierKeys.h>

namespace kivui::ui {
namespace {

constexpr unsigned long kVirtualKeyTab = 0x09;

// Every shown node under `node` in tree order that may take the focus by Tab.
void CollectFocusable(UI_Node* node, std::vector<UI_Node*>& out) {
  // A hidden or disabled node cuts off its whole subtree, even where the descendants are shown
  // themselves.
  if (!node->UI_IsShown() || node->UI_IsDisabled()) return;
  if (node->UI_WantsKeyboardFocus()) out.push_back(node);
  if (auto* c = dynamic_cast<UI_Container*>(node)) {
    // Such a container can still be a Tab stop itself, as it was added above, but its children are
    // left out.
    if (!c->AllowFocusToAdvanceFromChildren()) return;
    for (auto it = c->ChildBegin(); it != c->ChildEnd(); ++it) CollectFocusable(it->get(), out);
  }
}

}  // namespace

UI_Node::UI_Node() = default;

UI_Node::~UI_Node() {
  // Peek rather than Get, so that a node dying without a manager does not create one.
  if (UI_NodeManager* m = UI_NodeManager::Peek()) m->NodeDestroyed(this);
}

UI_Node* UI_Node::UI_GetParent() const { return mParent; }

// Sets the back pointer alone. The container owns the child list and calls this next to its own
// insert or erase, so that both sides agree.
void UI_Node::UI_SetParent(UI_Container* parent) { mParent = parent; }

void UI_Node::UI_GetNodeParents(std::vector<UI_Node*>& parents) const {
  // Nearest ancestor first, without the node itself; entries already in the vector stay.
  for (UI_Node* p = UI_GetParent(); p; p = p->UI_GetParent()) parents.push_back(p);
}

long UI_Node::UI_GetIndex() const { return mParent ? mParent->ChildFind(this) : -1; }

// A parentless node that runs this version answers null, so a detached subtree has no window.
OS_Window* UI_Node::UI_GetOSWindow() const { return mParent ? mParent->UI_GetOSWindow() : nullptr; }

void UI_Node::UI_Show(bool show) {
  if (mShown == show) return;
  mShown = show;
  // The parent repaints the area, since its content is what shows there once the node is hidden.
  if (UI_Node* p = UI_GetParent()) {
    const RectT<long> r = UI_GetLocalRect(true);
    p->UI_Invalidate(&r);
  }
}

// Looks at the ancestors and not at the node's own flag, so callers test UI_IsShown as well.
// Without a parent the answer is true.
bool UI_Node::UI_AreAllParentsVisible() const {
  for (UI_Node* p = UI_GetParent(); p; p = p->UI_GetParent()) {
    if (!p->UI_IsShown()) return false;
  }
  return true;
}

void UI_Node::UI_SetOpacity(float opacity) {
  mOpacity = opacity;
  UI_Invalidate(nullptr);
}

RectT<float> UI_Node::UI_GetLocalRectF(bool inParent) const {
  return inParent ? mRect : RectT<float>(0, 0, mRect.width, mRect.height);
}

RectT<long> UI_Node::UI_GetLocalRect(bool inParent) const {
  return kivcore::geom::RoundRect(UI_GetLocalRectF(inParent), kivcore::geom::kRoundNearest);
}

// Skips the repaint and the UI_SizeChanged call that UI_SetLocalRectF makes.
void UI_Node::StoreLocalRect(const RectT<float>& rect) { mRect = rect; }

void UI_Node::UI_SetLocalRectF(const RectT<float>& rect) {
  if (rect == mRect) return;
  const bool resized = rect.width != mRect.width || rect.height != mRect.height;
  UI_Node* p = UI_GetParent();
  if (p) {
    // Must come before mRect is overwritten, because UI_GetLocalRect reads it.
    const RectT<long> old = UI_GetLocalRect(true);
    p->UI_Invalidate(&old);
  }
  mRect = rect;
  // Both the uncovered and the newly covered area repaint, whatever UI_SizeChanged does.
  if (p) {
    const RectT<long> now = UI_GetLocalRect(true);
    p->UI_Invalidate(&now);
  }
  // Comes last so that an override already sees the new rectangle. Going from (10, 10, 50, 20) to
  // (30, 10, 50, 20) repaints both areas but is a pure move, so this call is left out.
  if (resized) UI_SizeChanged(UI_GetLocalRectF(false));
}

void UI_Node::UI_Move(const PointT<long>& topLeftInParent) {
  RectT<float> r = mRect;
  r.x = float(topLeftInParent.x);
  r.y = float(topLeftInParent.y);
  UI_SetLocalRectF(r);
}

void UI_Node::UI_SizeChanged(const RectT<float>&) {}

kivcore::geom::ScaleMatrixT<float> UI_Node::UI_GetSelfToParentMatrix() const {
  return kivcore::geom::ScaleMatrixT<float>(mRect.x, mRect.y, 1, 1);
}

// Adds the node's own offset and those of its ancestors, the root included. With the node at (10,
// 5), its parent at (20, 30) and the root at (100, 100), local (1, 1) becomes (131, 136).
PointT<float> UI_Node::UI_LocalToGlobalF(const PointT<float>& p) const {
  PointT<float> g = p;
  for (const UI_Node* n = this; n; n = n->UI_GetParent()) {
    g.x += n->mRect.x;
    g.y += n->mRect.y;
  }
  return g;
}

RectT<float> UI_Node::UI_LocalToGlobalF(const RectT<float>& r) const {
  const PointT<float> o = UI_LocalToGlobalF(PointT<float>(r.x, r.y));
  return {o.x, o.y, r.width, r.height};
}

// The mapping is a pure offset, so subtracting the global position of the node's origin inverts
// it: (131, 136) less (130, 135) is (1, 1) again.
PointT<float> UI_Node::UI_GlobalToLocalF(const PointT<float>& p) const {
  const PointT<float> origin = UI_LocalToGlobalF(PointT<float>(0, 0));
  return {p.x - origin.x, p.y - origin.y};
}

RectT<float> UI_Node::UI_GlobalToLocalF(const RectT<float>& r) const {
  const PointT<float> o = UI_GlobalToLocalF(PointT<float>(r.x, r.y));
  return {o.x, o.y, r.width, r.height};
}

// Sums in float and rounds once at the end. Two nested offsets of 0.4 give 0.8 and round to 1;
// rounding them level by level would give 0.
PointT<long> UI_Node::UI_LocalToGlobal(const PointT<long>& p) const {
  return kivcore::geom::RoundPoint(UI_LocalToGlobalF(PointT<float>(p)), kivcore::geom::kRoundNearest);
}

RectT<long> UI_Node::UI_LocalToGlobal(const RectT<long>& r) const {
  const PointT<long> o = UI_LocalToGlobal(PointT<long>(r.x, r.y));
  return {o.x, o.y, r.width, r.height};
}

PointT<long> UI_Node::UI_GlobalToLocal(const PointT<long>& p) const {
  return kivcore::geom::RoundPoint(UI_GlobalToLocalF(PointT<float>(p)), kivcore::geom::kRoundNearest);
}

RectT<long> UI_Node::UI_GlobalToLocal(const RectT<long>& r) const {
  const PointT<long> o = UI_GlobalToLocal(PointT<long>(r.x, r.y));
  return {o.x, o.y, r.width, r.height};
}

// The point is in this node's coordinates, hence the test against a rectangle at (0, 0).
// UI_Container runs this test first and then asks its children, last one first.
UI_Node* UI_Node::UI_FindNodeAt(const PointT<float>& local) {
  if (!mShown || !UI_GetLocalRectF(false).Contains(local)) return nullptr;
  return this;
}

// Null stands for the whole node. The rectangle is shifted by this node's rounded offset and
// passed up: (0, 0, 5, 5) in a node at (10, 20) reaches the parent as (10, 20, 5, 5). Without a
// parent this version drops the request.
void UI_Node::UI_Invalidate(const RectT<long>* rect) {
  UI_Node* p = UI_GetParent();
  if (!p) return;
  RectT<long> inParent = rect ? *rect : UI_GetLocalRect(false);
  const RectT<long> self = UI_GetLocalRect(true);
  inParent.x += self.x;
  inParent.y += self.y;
  p->UI_Invalidate(&inParent);
}

void UI_Node::UI_UpdateNow(kivcore::utility::Flags<unsigned long> flags) {
  if (OS_Window* w = UI_GetOSWindow()) w->PaintNow(flags);
}

skervin::SupplierInterface* UI_Node::UI_GetDrawSupplier() {
  if (UI_Node* p = UI_GetParent()) return p->UI_GetDrawSupplier();
  return UI_NodeManager::Get()->GetDefaultSupplier();
}

void UI_Node::UI_Draw(skervin::Skervin*) {}

void UI_Node::UI_DispatchDrawFromRoot(skervin::Skervin* skervin, const skervin::ColorRGBA& background,
                                      bool drawChildren) {
  skervin::SurfaceInterface* surface = skervin->GetSurface();
  const RectT<long> clip = surface->GetClipBounds();
  if (!clip.IsEmpty()) surface->FillRect(RectT<float>(clip), background);
  if (drawChildren) {
    // The qualified call bypasses virtual dispatch: the children are drawn by the container's own
    // loop, and a UI_Draw override in this node's class does not run.
    if (auto* c = dynamic_cast<UI_Container*>(this)) c->UI_Container::UI_Draw(skervin);
  }
}

void UI_Node::UI_DispatchNodeChange(int change) {
  // Keeps the node alive if UI_NodeChanged lets go of its last other holder. Somebody must already
  // hold the node, or releasing this reference would delete it.
  boost::intrusive_ptr<UI_Node> hold(this);
  UI_NodeChanged(change);
  if (auto* c = dynamic_cast<UI_Container*>(this)) {
    // A copy: a node may change the tree while it hears of the change.
    const std::vector<boost::intrusive_ptr<UI_Node>> children(c->ChildBegin(), c->ChildEnd());
    for (const auto& child : children) child->UI_DispatchNodeChange(change);
  }
}

// False means not handled; UI_NodeManager::FilterMouseEvent stops at the first filter that answers
// true.
bool UI_Node::UI_DoPreMouseEvent(UI_Node*, const MouseEvent&) { return false; }
bool UI_Node::UI_DoMouseEvent(UI_Node*, const MouseEvent&) { return false; }
bool UI_Node::UI_DoKeyboardEvent(UI_Node*, const KeyboardEvent&) { return false; }
bool UI_Node::UI_DoCursor(UI_Node*, const PointT<float>&, kivcore::utility::Flags<unsigned char>) { return false; }

bool UI_Node::UI_IsMouseOver() const {
  for (const UI_Node* n = UI_NodeManager::Get()->GetMouseOverNode(); n; n = n->UI_GetParent()) {
    if (n == this) return true;
  }
  return false;
}

// Does not ask UI_WantsKeyboardFocus; CollectFocusable has done so for nodes reached by Tab.
bool UI_Node::UI_GainKeyboardFocus() {
  UI_NodeManager::Get()->SetKeyboardFocus(this);
  return true;
}

void UI_Node::UI_LoseKeyboardFocus() {
  // The inexact test also counts descendants, so this clears the focus when a node further down
  // holds it.
  if (UI_HasKeyboardFocus(false)) UI_NodeManager::Get()->SetKeyboardFocus(nullptr);
}

bool UI_Node::UI_HasKeyboardFocus(bool exact) const {
  const UI_Node* leaf = UI_NodeManager::Get()->GetKeyboardFocusLeaf();
  if (exact) return leaf == this;
  for (const UI_Node* n = leaf; n; n = n->UI_GetParent()) {
    if (n == this) return true;
  }
  return false;
}

bool UI_Node::UI_DoAdvanceKeyboardFocus(UI_Node* target, const KeyboardEvent& event) {
  if (event.GetOSCode() != kVirtualKeyTab) return false;
  // Other Tab events count as handled but move nothing, so the focus advances on key-down alone.
  if (!event.IsAction(KeyboardEvent::kKeyDown)) return true;
  UI_Node* root = target ? target : this;
  while (UI_Node* p = root->UI_GetParent()) root = p;
  std::vector<UI_Node*> focusable;
  CollectFocusable(root, focusable);
  if (focusable.empty()) return true;
  const bool backward = event.GetModKey().Test(utility::kModShift);
  const auto at = std::find(focusable.begin(), focusable.end(), UI_NodeManager::Get()->GetKeyboardFocusLeaf());
  std::size_t next;
  if (at == focusable.end()) {
    // With no focus, or a focused node that is not in the list, Tab starts at the first node and
    // Shift+Tab at the last.
    next = backward ? focusable.size() - 1 : 0;
  } else {
    const std::size_t i = std::size_t(at - focusable.begin());
    // Wraps at both ends. Adding the size before subtracting keeps the unsigned value from
    // underflowing: among 4 nodes, back from 0 gives (0 + 4 - 1) % 4 = 3, and forward from 3 gives
    // 0.
    next = backward ? (i + focusable.size() - 1) % focusable.size() : (i + 1) % focusable.size();
  }
  focusable[next]->UI_GainKeyboardFocus();
  return true;
}

void UI_Node::UI_ClearPreviousKeyboardFocus() { UI_NodeManager::Get()->ClearPreviousKeyboardFocus(); }

void UI_Node::UI_InstallTimer(float seconds, long timerID) { UI_NodeManager::Get()->InstallTimer(this, seconds, timerID); }

void UI_Node::UI_RemoveTimer(long timerID) { UI_NodeManager::Get()->RemoveTimer(this, timerID); }

}  // namespace kivui::ui
