/*
 * Keeps a strip of tabs and a stack of panels in step: tab i in the tab well belongs to child i of
 * the container, so adding, removing and moving touch both. Layout flows from the frame zones
 * through the interior zone to a tab-well rectangle and a panel rectangle, cached in mTabPanelRect
 * and handed to the children by PlaceChildren. Changes that can alter the tab well's height end in
 * UpdateForTabContainerChanges, which compares a fresh rectangle with the cached one. A panel that
 * leaves the tabs can be kept alive in mHiddenTabs or reduced to type and XML state in
 * mRemovedTabs, and ReanimateTab brings back either kind.
 */
#include <kivworkspace/workspace/WorkspaceFrame.h>

#include <algorithm>

#include <boost/bind/bind.hpp>

#include <kivcore/proplist/PropList.h>
#include <kivcore/proplist/PropListUtils.h>
#include <kivworkspace/workspace/Splitter.h>
#include <kivworkspace/workspace/TabCreator.h>
#include <kivworkspace/workspace/TabPanel.h>
#include <kivworkspace/workspace/TopLevelWindow.h>
#include <kivworkspace/workspace/Tracker.h>
#include <kivworkspace/workspace/Workspace.h>

namespace kivworkspace::workspace {

using kivcore::UTF8String;
using kivcore::geom::PointT;
using kivcore::geom::RectT;
using kivui::controls::UI_TabWell;

namespace {

// Read once: the tab-panel rectangle is inset by the focus outline's stroke.
const long sFrontmostFocusedStroke = kivcore::utility::RoundToLong(UI_TabWell::GetFrontmostFocusedStrokeSize());

}  // namespace

// The tab well must be pushed before the container, because the getters fetch them as children 0
// and 1. Both must be in place before SetSizeAndPos, which reaches them through PlaceChildren.
WorkspaceFrame::WorkspaceFrame(TopLevelWindow* window, const RectT<long>& rect) : WorkspaceFrameBase(window, rect) {
  UI_SetNodeID("WorkspaceFrame");
  // The callback holds a bare this, not a reference, so HandleTabItemAction takes its own
  // reference for the length of a call.
  kivui::controls::TabItemActionCallback callback(new kivui::controls::TabItemActionFunction(
      boost::bind(&WorkspaceFrame::HandleTabItemAction, this, boost::placeholders::_1, boost::placeholders::_2,
                  boost::placeholders::_3)));
  boost::intrusive_ptr<TabPanelContainer> container(new TabPanelContainer());
  boost::intrusive_ptr<UI_TabWell> tabWell(new UI_TabWell(callback, true));
  tabWell->UI_SetLocalRectF(RectT<float>(0, 0, 1, 1));
  ChildPushBack(tabWell);
  ChildPushBack(container);
  SetSizeAndPos(window->GetLayoutManager()->ConstructFrameZones(rect));
  tabWell->UI_Show(true);
  container->UI_Show(true);
}

// Hidden panels lose their parent before the references go, so a panel that someone else still
// holds does not outlive the frame with a parent set.
WorkspaceFrame::~WorkspaceFrame() {
  DetachHiddenTabs();
  mHiddenTabs.clear();
  mRemovedTabs.clear();
}

// ---- children ------------------------------------------------------------------------------

UI_TabWell* WorkspaceFrame::GetTabWell() { return ChildGet<UI_TabWell>(0, false); }
const UI_TabWell* WorkspaceFrame::GetTabWell() const { return ChildGet<const UI_TabWell>(0, false); }
// Index 1 is fixed by the push order in the constructor.
TabPanelContainer* WorkspaceFrame::GetTabPanelContainer() { return ChildGet<TabPanelContainer>(1, false); }
const TabPanelContainer* WorkspaceFrame::GetTabPanelContainer() const {
  return ChildGet<const TabPanelContainer>(1, false);
}

// ---- geometry ------------------------------------------------------------------------------

void WorkspaceFrame::ConvertTabToFrameSize(PointT<long>& size) const {
  // The base adds the edge strips, then the tab well goes on top. With edges of 4 and a tab well
  // of 24, a 200 x 100 tab becomes a 208 x 132 frame.
  WorkspaceFrameBase::ConvertTabToFrameSize(size);
  size.y += GetTabWell()->GetTabWellHeight(0);
}

// Must stay the exact inverse of ConvertTabToFrameSize, or sizes would drift on a round trip.
void WorkspaceFrame::ConvertFrameToTabSize(PointT<long>& size) const {
  WorkspaceFrameBase::ConvertFrameToTabSize(size);
  size.y -= GetTabWell()->GetTabWellHeight(0);
}

// The full tab-well height is added first and the scrollbar's share taken off again, so the result
// is the frame size without the scrollbar.
void WorkspaceFrame::ConvertTabToFrameSizeIgnoreScrollbar(PointT<long>& size) const {
  ConvertTabToFrameSize(size);
  size.y -= GetTabWell()->GetTabScrollbarHeight(0);
}

void WorkspaceFrame::ConvertFrameToTabSizeIgnoreScrollbar(PointT<long>& size) const {
  ConvertFrameToTabSize(size);
  size.y += GetTabWell()->GetTabScrollbarHeight(0);
}

// The height is asked for at this width, so a change of width alone can move the top of the panel.
RectT<long> WorkspaceFrame::TabWellRectOf(const RectT<long>& r) const {
  return RectT<long>(r.x, r.y, r.width, GetTabWell()->GetTabWellHeight(r.width));
}

// The sides and the bottom are inset by the stroke, while the top starts right under the tab well.
// For r = (0, 0, 300, 200), a tab well of 24 and a stroke of 2, the result is (2, 24, 296, 174).
RectT<long> WorkspaceFrame::TabPanelRectOf(const RectT<long>& r) const {
  const RectT<long> W = TabWellRectOf(r);
  const long s = sFrontmostFocusedStroke;
  const long top = W.y + W.height;
  return RectT<long>(r.x + s, top, r.width - 2 * s, r.y + r.height - s - top);
}

// Zone 4 is the interior left by the edge strips, in the frame's own coordinates.
RectT<long> WorkspaceFrame::GetTabWellRect() const { return TabWellRectOf(GetZones()[4]); }

// Computed afresh on each call. mTabPanelRect holds the value last given to the children, and a
// difference between the two means that they need placing again.
RectT<long> WorkspaceFrame::GetTabPanelRect() const { return TabPanelRectOf(GetZones()[4]); }

// Uses the cached rectangle, so it tells where the container was put, not where a new layout would
// put it.
RectT<long> WorkspaceFrame::GetTabPanelFrameGlobalRect() { return UI_LocalToGlobal(mTabPanelRect); }

RectT<long> WorkspaceFrame::TabWellGlobalRect() const { return UI_LocalToGlobal(GetTabWellRect()); }

// The result is in the coordinates of the top-level window, or global while the frame has no
// window.
RectT<long> WorkspaceFrame::GetFrameLocalRect() {
  const RectT<long> global = UI_LocalToGlobal(UI_GetLocalRect(false));
  TopLevelWindow* window = GetTopLevelWindow();
  return window ? window->UI_GlobalToLocal(global) : global;
}

// Leaves no room for panel content, only for the edges and a minimal tab well. With a minimum tab
// width of 50, a tab well of 20 and edges of 4, this gives 58 x 28.
PointT<long> WorkspaceFrame::GetMinimumSize() {
  const FrameZones& z = GetZones();
  return PointT<long>(GetWorkspace()->GetTabMinWidth() + z.EdgeSize(0) + z.EdgeSize(2),
                      z.EdgeSize(1) + z.EdgeSize(3) + kivui::controls::GetTabWellMinHeight());
}

// Appends to sizes without clearing it, and adds nothing when there is no front panel.
void WorkspaceFrame::GetSnapSizes(std::vector<PointT<long>>& sizes) const {
  TabPanel* front = GetFrontTabPanel();
  if (!front) return;
  std::vector<PointT<long>> panelSizes;
  front->GetSnapSizes(panelSizes);
  for (const PointT<long>& s : panelSizes) {
    PointT<long> c = s;
    ConvertTabToFrameSize(c);
    // A zero axis stays zero instead of turning into the bare width of the edges. With left and
    // right edges of 4, (300, 0) becomes (308, 0).
    sizes.emplace_back(s.x != 0 ? c.x : 0, s.y != 0 ? c.y : 0);
  }
}

namespace {

// Stored zones compared with their edge widths: a new edge width alone moves the panel inset.
bool SameZones(const FrameZones& a, const FrameZones& b) {
  if (a != b) return false;
  for (int i = 0; i < 4; ++i) {
    if (a.EdgeSize(i) != b.EdgeSize(i)) return false;
  }
  return true;
}

}  // namespace

// Zone 5 is the outer rectangle and becomes the node's own. The other zones matter to the children
// only relative to it, so moving and resizing are told apart.
void WorkspaceFrame::SetSizeAndPos(const FrameZones& zones) {
  bool moved = false;
  if (zones[5] != UI_GetLocalRect(true)) {
    UI_SetLocalRect(zones[5]);
    moved = true;
  }
  // Has to be a copy taken before SetZoneRects overwrites the stored zones.
  const FrameZones old = GetZones();
  SetZoneRects(zones);
  // Both sides are already relative to the frame's origin, so a frame that only moves from x = 10
  // to x = 50 compares equal and its children are not placed again.
  if (!SameZones(old, GetZones())) {
    mTabPanelRect = TabPanelRectOf(GetZones()[4]);
    PlaceChildren();
    UI_Invalidate(nullptr);
  } else if (moved) {
    // The container keeps its rectangle within the frame here, so setting that again would not
    // tell it about the move. It is notified directly.
    GetTabPanelContainer()->UI_DispatchNodeChange(2);
    UI_Invalidate(nullptr);
  }
}

// mTabPanelRect must be up to date before this runs. Each panel in the container is sized, not
// just the front one, so a panel brought to the front later already fits.
void WorkspaceFrame::PlaceChildren() {
  GetTabWell()->UI_SetLocalRectF(RectT<float>(GetTabWellRect()));
  TabPanelContainer* container = GetTabPanelContainer();
  container->UI_SetLocalRectF(RectT<float>(mTabPanelRect));
  for (size_t i = 0; i < container->ChildSize(); ++i) container->ChildGet(i)->UI_SetLocalRect(PanelRectInContainer());
}

RectT<long> WorkspaceFrame::PanelRectInContainer() const {
  // The container sits at the tab-panel rectangle; its panels fill it.
  return RectT<long>(0, 0, mTabPanelRect.width, mTabPanelRect.height);
}

// Adding, removing or renaming a tab can change the height of the tab well. When the panel
// rectangle comes out the same, nothing is placed again.
void WorkspaceFrame::UpdateForTabContainerChanges() {
  const RectT<long> t = GetTabPanelRect();
  if (t == mTabPanelRect) return;
  mTabPanelRect = t;
  PlaceChildren();
}

// ---- tabs ----------------------------------------------------------------------------------

unsigned long WorkspaceFrame::GetTabCount() const { return GetTabPanelContainer()->ChildSize(); }

// With no front tab, -1 becomes the largest unsigned long, which GetTabPanel turns down as out of
// range.
unsigned long WorkspaceFrame::GetFrontTabIndex() const {
  return static_cast<unsigned long>(static_cast<long>(GetTabWell()->GetFrontmost()));
}

// Gives null past the end, which lets loops carry on after the tab count has shrunk under them.
TabPanel* WorkspaceFrame::GetTabPanel(unsigned long index) const {
  if (index >= GetTabCount()) return nullptr;
  return dynamic_cast<TabPanel*>(GetTabPanelContainer()->ChildGet(index).get());
}

TabPanel* WorkspaceFrame::GetFrontTabPanel() const {
  if (!GetTabWell()->FrontmostIsValid() || GetTabCount() == 0) return nullptr;
  return GetTabPanel(GetFrontTabIndex());
}

void WorkspaceFrame::AddTab(PanelPtr panel) { AddTab(panel, GetTabCount()); }

// The index must be at most the current tab count, and the container and the tab well must get the
// same one.
void WorkspaceFrame::AddTab(PanelPtr panel, unsigned long index) {
  panel->SetFrame(this);
  GetTabPanelContainer()->ChildInsert(index, panel);
  UI_TabWell* tabWell = GetTabWell();
  // The tab has to exist before the setters below can address it by index.
  tabWell->AddTab(index, panel->GetDisplayName(), panel->AllowClose(), true);
  tabWell->SetMultitab(index, panel->IsMultiPaned());
  tabWell->SetLockable(index, panel->IsLockable());
  if (panel->IsLockable()) tabWell->SetLocked(index, panel->GetLocked());
  // If the tab well kept its height, only the new panel needs a size. Otherwise all panels are
  // placed again, the new one included, since it is already in the container.
  if (GetTabPanelRect() == mTabPanelRect) {
    panel->UI_SetLocalRect(PanelRectInContainer());
  } else {
    UpdateForTabContainerChanges();
  }
  // The new tab comes to the front each time, so after adding several the last one is in front.
  BringTabToFront(index);
  TopLevelWindow* window = GetTopLevelWindow();
  // In an interim window the new panel comes to the front without taking the workspace focus. A
  // frame with no window does set it.
  if (!window || !window->IsInterim()) GetWorkspace()->SetFocusedTabPanel(panel.get());
  UI_Invalidate(nullptr);
}

// Null means that the type has no creator or that the creator made nothing. Otherwise the returned
// pointer is not owning: the container keeps the panel alive.
TabPanel* WorkspaceFrame::AddTab(const UTF8String& tabType) {
  const TabCreator* creator = GetWorkspace()->FindCreator(tabType);
  PanelPtr panel(creator ? creator->CreateTabPanel(GetWorkspace(), this) : nullptr);
  if (!panel) {
    UI_Invalidate(nullptr);
    return nullptr;
  }
  AddTab(panel);  // which repaints the frame
  return panel.get();
}

void WorkspaceFrame::AddTabs(std::vector<PanelPtr>& panels) {
  for (PanelPtr& panel : panels) AddTab(panel);
}

// A type that yields no panel is skipped and the rest are still added.
void WorkspaceFrame::AddTabs(std::vector<UTF8String>& tabTypes) {
  for (const UTF8String& type : tabTypes) AddTab(type);
}

// Takes over all that the other frame holds: removed records, hidden panels and visible tabs.
// Merging a frame into itself has to be turned away, because clearing the other's lists would then
// empty its own.
void WorkspaceFrame::AddTabs(WorkspaceFrame* other) {
  if (!other || other == this) return;
  mRemovedTabs.insert(mRemovedTabs.end(), other->mRemovedTabs.begin(), other->mRemovedTabs.end());
  other->mRemovedTabs.clear();
  for (PanelPtr& panel : other->mHiddenTabs) {
    mHiddenTabs.push_back(panel);
    panel->UI_SynchronizeParent();
  }
  other->mHiddenTabs.clear();
  std::vector<PanelPtr> panels;
  // Taking index 0 each time keeps the order, since the rest move down by one: A, B, C come out as
  // A, B, C. Each panel is out of the old frame before the first one is added here.
  for (unsigned long n = other->GetTabCount(); n > 0; --n) panels.push_back(other->DetachTabPanel(0));
  AddTabs(panels);
}

// The returned reference may be the last one, so a caller that drops it destroys the panel.
WorkspaceFrame::PanelPtr WorkspaceFrame::DetachTabPanel(unsigned long index) {
  if (index >= GetTabCount()) return nullptr;
  // Focus changes and removal call into other code, which could otherwise release the frame
  // halfway through.
  boost::intrusive_ptr<WorkspaceFrame> self(this);
  PanelPtr panel(GetTabPanel(index));
  panel->UI_Show(false);
  // Read before the panel gives up the focus, because the answer decides whether the next front
  // panel receives it.
  const bool hadFocus = UI_HasKeyboardFocus(false);
  if (panel->UI_HasKeyboardFocus(false)) panel->UI_LoseKeyboardFocus();
  panel->SetFrame(nullptr);

  UI_TabWell* tabWell = GetTabWell();
  const int front = tabWell->GetFrontmost();
  // "No front" (-1) is not a tab index: it must neither move nor be counted down to -2.
  const bool frontFollows = front >= 0 && static_cast<unsigned long>(front) >= index;
  // No tab is in front while the indices shift, so the tab well does not point at a tab that is
  // going away.
  if (frontFollows) tabWell->SetFrontmost(-1);
  tabWell->RemoveTab(index);
  GetTabPanelContainer()->ChildRemove(panel);
  UpdateForTabContainerChanges();
  if (frontFollows) {
    int f = front;
    const int left = static_cast<int>(tabWell->GetTabsContainer()->ChildSize());
    // When the front tab itself is removed, its right neighbour takes over the index. With three
    // tabs and tab 2 removed, two are left and the front steps back to 1. With the only tab
    // removed, it becomes -1, meaning no front.
    if (f >= left) --f;
    tabWell->SetFrontmost(f);
  }
  if (GetTabCount() > 0 && hadFocus) GetWorkspace()->SetFocusedTabPanel(GetFrontTabPanel());
  return panel;
}

// Two passes: the panels hear that the frame is closing before the first one is removed. With
// onlyObliterating set, panels that do not ask to be obliterated stay in the frame.
void WorkspaceFrame::RemoveAllTabs(bool onlyObliterating) {
  boost::intrusive_ptr<WorkspaceFrame> self(this);
  // A panel may close others on the way: look again each time.
  for (unsigned long i = GetTabCount(); i-- > 0;) {
    if (PanelPtr panel = GetTabPanel(i)) panel->NotifyFrameIsClosing();
  }
  // Counting down keeps the indices still to visit valid, since removing tab i shifts only those
  // above it.
  for (unsigned long i = GetTabCount(); i-- > 0;) {
    TabPanel* panel = GetTabPanel(i);
    if (panel && (!onlyObliterating || panel->ObliterateWhenClosed()))
      GetWorkspace()->RemoveTab(this, panel, true, true);
  }
}

// A panel that is not in this frame changes nothing.
void WorkspaceFrame::BringTabToFront(TabPanel* panel) {
  for (unsigned long i = 0; i < GetTabCount(); ++i) {
    if (GetTabPanel(i) == panel) {
      BringTabToFront(i);
      return;
    }
  }
}

void WorkspaceFrame::BringTabToFront(unsigned long index) { GetTabWell()->SetFrontmost(static_cast<int>(index)); }

// Both lists must move alike, or tabs would show the wrong panels.
void WorkspaceFrame::MoveTabPanel(unsigned long from, unsigned long to) {
  GetTabPanelContainer()->ChildMove(from, to);
  GetTabWell()->MoveTab(from, to);
}

// The index must name an existing tab, as the item is used unchecked. The rectangle goes through
// global coordinates because the item sits deeper in the tree than the frame, and the result is in
// the frame's coordinates.
void WorkspaceFrame::GetTabRect(unsigned long index, RectT<long>& out) const {
  const UI_TabWell* tabWell = GetTabWell();
  const kivui::ui::UI_Node* item = tabWell->GetTabItem(index);
  const RectT<float> global = item->UI_LocalToGlobalF(item->UI_GetLocalRectF(false));
  out = RectT<long>(UI_GlobalToLocalF(global), kivcore::geom::kRoundOutward);
}

std::vector<RectT<long>> WorkspaceFrame::GetTabRects() const {
  std::vector<RectT<long>> rects(GetTabCount());
  for (unsigned long i = 0; i < rects.size(); ++i) GetTabRect(i, rects[i]);
  return rects;
}

// An empty rectangle contains no point, so against the live rectangles both tests are one.
bool WorkspaceFrame::GetTabIndexFromPos(const PointT<long>& global, unsigned long* index) const {
  return GetTabInsertIndexFromPos(global, index);
}

// Writes to index only when it returns true. Rectangles passed in must be in the frame's
// coordinates, like those from GetTabRects.
bool WorkspaceFrame::GetTabInsertIndexFromPos(const PointT<long>& global, unsigned long* index,
                                              const std::vector<RectT<long>>* tabRects) const {
  if (!TabWellGlobalRect().Contains(global)) return false;
  const PointT<long> local = UI_GlobalToLocal(global);
  // Declared outside the if, because tabRects may point at it through the loop below.
  std::vector<RectT<long>> live;
  if (!tabRects || tabRects->empty()) {
    live = GetTabRects();
    tabRects = &live;
  }
  for (unsigned long i = 0; i < GetTabCount(); ++i) {
    // A list shorter than the tab count is padded with empty rectangles, which never match.
    const RectT<long> r = i < tabRects->size() ? (*tabRects)[i] : RectT<long>();
    if (r.width > 0 && r.height > 0 && r.Contains(local)) {
      *index = i;
      return true;
    }
  }
  return false;
}

// A single panel that refuses is enough to refuse for the frame. A frame without tabs may close.
bool WorkspaceFrame::AllowFrameClose() const {
  for (unsigned long i = 0; i < GetTabCount(); ++i) {
    if (!GetTabPanel(i)->AllowClose()) return false;
  }
  return true;
}

void WorkspaceFrame::SetTabMargin(float margin) {
  // The margin is an x position in the frame; the tab well wants it in its own coordinates.
  kivcore::geom::ScaleMatrixT<float> inverse = GetTabWell()->UI_GetSelfToParentMatrix();
  inverse.Invert(true);
  // Only the horizontal scale and shift matter for an x position. For an unscaled tab well at x =
  // 4 the inverse shift is -4, so a margin of 100 becomes 96.
  GetTabWell()->SetTabMargin(inverse.sx * margin + inverse.tx);
}

void WorkspaceFrame::RestoreDefaultMargin() { GetTabWell()->RestoreDefaultMargin(); }

// The panel must be a child of this frame's container, since its index there serves as the tab
// index. A new name can change the tab well's height, hence the layout check.
void WorkspaceFrame::TabPanelNameChanged(const TabPanel& panel) {
  GetTabWell()->UpdateTabName(panel.UI_GetIndex(), panel.GetDisplayName());
  UpdateForTabContainerChanges();
}

void WorkspaceFrame::TabPanelMultitabChanged(const TabPanel& panel) {
  GetTabWell()->SetMultitab(panel.UI_GetIndex(), panel.IsMultiPaned());
  UpdateForTabContainerChanges();
}

void WorkspaceFrame::TabPanelLockableChanged(const TabPanel& panel) {
  GetTabWell()->SetLockable(panel.UI_GetIndex(), panel.IsLockable());
  UpdateForTabContainerChanges();
}

void WorkspaceFrame::TabPanelLockedChanged(const TabPanel& panel) {
  GetTabWell()->SetLocked(panel.UI_GetIndex(), panel.GetLocked());
  UpdateForTabContainerChanges();
}

// ---- nearest visible neighbour -------------------------------------------------------------

namespace {

long V(const Splitter* s) { return s->IsVertical() ? 1 : 0; }

// Relies on the numeric values of DropType: base 1 gives 1 or 2 and base 3 gives 3 or 4, the
// higher of each pair for a vertical splitter.
DropZone::DropType SideOf(long base, const Splitter* s) { return static_cast<DropZone::DropType>(base + V(s)); }

}  // namespace

// Null for a splitter, for this frame's own element and for a frame that is not shown.
Frame* WorkspaceFrame::ShownOtherFrame(LayoutManagerElement* e) {
  auto* f = dynamic_cast<Frame*>(e);
  return f && f != GetLMFrame() && f->IsFrameShown() ? f : nullptr;
}

// Adds to count rather than setting it, so the caller starts it at zero. The whole subtree is
// counted, without this frame.
void WorkspaceFrame::RecurseCountVisibleFrames(Splitter* s, unsigned long& count) {
  if (!s) return;
  for (LayoutManagerElement* child : {s->GetLeftOrTop(), s->GetRightOrBottom()}) {
    if (ShownOtherFrame(child)) ++count;
    if (auto* sub = dynamic_cast<Splitter*>(child)) RecurseCountVisibleFrames(sub, count);
  }
}

// Both direct children are tried before either subtree, so a frame directly under s wins over a
// nested one. The splitter must not be null.
Frame* WorkspaceFrame::RecurseFindFirstVisibleFrame(Splitter* s, bool leftOrTopFirst, DropZone::DropType& side) {
  LayoutManagerElement* first = leftOrTopFirst ? s->GetLeftOrTop() : s->GetRightOrBottom();
  LayoutManagerElement* second = leftOrTopFirst ? s->GetRightOrBottom() : s->GetLeftOrTop();
  for (LayoutManagerElement* e : {first, second}) {
    if (Frame* f = ShownOtherFrame(e)) {
      side = SideOf(leftOrTopFirst ? 3 : 1, s);
      return f;
    }
  }
  if (auto* sub = dynamic_cast<Splitter*>(first)) {
    if (Frame* f = RecurseFindFirstVisibleFrame(sub, leftOrTopFirst, side)) {
      // Overwrites the side set by the deeper call. After unwinding, the side reflects the
      // splitter directly below the one where the search began.
      side = SideOf(leftOrTopFirst ? 3 : 1, sub);
      return f;
    }
  }
  if (auto* sub = dynamic_cast<Splitter*>(second)) {
    if (Frame* f = RecurseFindFirstVisibleFrame(sub, leftOrTopFirst, side)) {
      // Found on the far side, so the bases are swapped. With leftOrTopFirst set and a vertical
      // sub, the value is 1 + 1 = 2.
      side = SideOf(leftOrTopFirst ? 1 : 3, sub);
      return f;
    }
  }
  return nullptr;
}

// Looks only below the parent splitter. The side can be set even when null is returned, so callers
// must test the pointer and not the side.
WorkspaceFrame* WorkspaceFrame::GetNearestVisibleSibling(DropZone::DropType& side) {
  side = DropZone::kNone;
  auto* parent = dynamic_cast<Splitter*>(GetLMFrame()->GetParent());
  if (!parent) return nullptr;
  // The search starts with the half this frame occupies. ShownOtherFrame skips the frame itself,
  // so a directly placed sibling is found next.
  Frame* found = RecurseFindFirstVisibleFrame(parent, parent->GetLeftOrTop() == GetLMFrame(), side);
  if (!found) return nullptr;
  unsigned long count = 0;
  LayoutManagerElement* counted =
      (side == DropZone::kTop || side == DropZone::kLeft) ? parent->GetRightOrBottom() : parent->GetLeftOrTop();
  // A plain frame on that side leaves the count at 0. Only a splitter there can hold several
  // visible frames.
  if (auto* sub = dynamic_cast<Splitter*>(counted)) RecurseCountVisibleFrames(sub, count);
  // Two or more visible frames there mean no single neighbour to name.
  if (count >= 2) return nullptr;
  TopLevelWindow* window = GetTopLevelWindow();
  return window ? window->GetFrameFromLMFrame(found) : nullptr;
}

// ---- hidden and removed tabs ---------------------------------------------------------------

UTF8String WorkspaceFrame::StateXML(TabPanel& panel) {
  kivcore::proplist::PropList list;
  panel.SaveStateData(&list);
  UTF8String xml;
  list.OutputAsXMLFragment(xml);
  return xml;
}

// Hiding keeps the live panel, so it can come back unchanged. Otherwise just its type and its
// state survive, and a creator has to build a new panel from them.
void WorkspaceFrame::CacheTabData(PanelPtr& panel, bool hide) {
  if (hide) {
    mHiddenTabs.push_back(panel);
  } else {
    mRemovedTabs.emplace_back(panel->GetTabType(), StateXML(*panel));
  }
}

void WorkspaceFrame::AddRemovedTabData(const UTF8String& tabType, const UTF8String& stateXML) {
  mRemovedTabs.emplace_back(tabType, stateXML);
}

// Replaces all records, where AddRemovedTabData appends one.
void WorkspaceFrame::SetRemovedTabData(const TabDataList& data) { mRemovedTabs = data; }

bool WorkspaceFrame::CanReanimateTab(const UTF8String& tabType) const {
  return std::any_of(mRemovedTabs.begin(), mRemovedTabs.end(), [&](const TabData& d) { return d.first == tabType; });
}

// Compares by identity, so another panel of the same type does not count.
bool WorkspaceFrame::CanReanimateTab(const PanelPtr& panel) const {
  return std::find(mHiddenTabs.begin(), mHiddenTabs.end(), panel) != mHiddenTabs.end();
}

// Without a record the tab is still made, in its default state.
void WorkspaceFrame::ReanimateTab(const UTF8String& tabType) {
  auto found =
      std::find_if(mRemovedTabs.begin(), mRemovedTabs.end(), [&](const TabData& d) { return d.first == tabType; });
  // A copy: making the panel runs host code, which may change the records.
  const bool hasRecord = found != mRemovedTabs.end();
  const TabData record = hasRecord ? *found : TabData();
  TabPanel* panel = AddTab(tabType);
  // If no panel could be made, the record stays and a later call can try again.
  if (!panel || !hasRecord) return;
  if (!record.second.empty()) {
    kivcore::proplist::PropList list;
    kivcore::proplist::utils::ReadPropList(kivcore::utility::View(record.second), list);
    panel->LoadStateData(&list);
  }
  // Every record before it has another type, so the first equal one is ours when nothing moved.
  auto used = std::find(mRemovedTabs.begin(), mRemovedTabs.end(), record);
  // Removes one record at most, so further tabs of the same type can still be brought back.
  if (used != mRemovedTabs.end()) mRemovedTabs.erase(used);
}

bool WorkspaceFrame::ReanimateTab(const PanelPtr& panel) {
  auto it = std::find(mHiddenTabs.begin(), mHiddenTabs.end(), panel);
  if (it == mHiddenTabs.end()) return false;
  // Out of the hidden list before it is a tab again: a panel is never both.
  PanelPtr hold = *it;
  // The caller's reference may be the list element itself, which this erase destroys. From here on
  // only hold is used.
  mHiddenTabs.erase(it);
  AddTab(hold);
  return true;
}

// Clears the parents but leaves the panels in the list.
void WorkspaceFrame::DetachHiddenTabs() {
  for (PanelPtr& panel : mHiddenTabs) panel->UI_SetParent(nullptr);
}

void WorkspaceFrame::DestroyHiddenTabs() { mHiddenTabs.clear(); }

// Appends to the three lists without clearing them. Visible and hidden panels are asked for their
// state now, while removed ones deliver what was stored when they went.
void WorkspaceFrame::DoGetTabData(TabDataList& visible, TabDataList& removed, TabDataList& hidden) const {
  for (unsigned long i = 0; i < GetTabCount(); ++i) {
    TabPanel* panel = GetTabPanel(i);
    visible.emplace_back(panel->GetTabType(), StateXML(*panel));
  }
  removed.insert(removed.end(), mRemovedTabs.begin(), mRemovedTabs.end());
  for (const PanelPtr& panel : mHiddenTabs) hidden.emplace_back(panel->GetTabType(), StateXML(*panel));
}

// ---- focus, mouse, drawing -----------------------------------------------------------------

bool WorkspaceFrame::UI_GainKeyboardFocus() {
  // The front panel takes the focus in place of the frame, which takes it itself only when no
  // panel is in front.
  if (TabPanel* front = GetFrontTabPanel()) return front->UI_GainKeyboardFocus();
  return WorkspaceFrameBase::UI_GainKeyboardFocus();
}

// The outline colour depends on the focus, so whatever DrawBorders paints must be repainted. The
// panel's own area is left out.
void WorkspaceFrame::UI_FocusChanged() {
  WorkspaceFrameBase::UI_FocusChanged();
  // Without children there is no tab well to fetch.
  if (ChildSize() == 0) return;
  GetTabWell()->UI_Invalidate(nullptr);
  const FrameZones& z = GetZones();
  for (int strip : {1, 3, 0, 2}) {
    const RectT<long> r = z[strip];
    UI_Invalidate(&r);
  }
  // The outline also runs through the gap between the interior and the panel. For an interior of
  // (4, 4, 300, 200) and a panel of (6, 28, 296, 174), the gaps are 24 high at the top and 2 wide
  // on the other three sides.
  const RectT<long> t = GetTabPanelRect();
  const RectT<long> i = z[4];
  RectT<long> gap;
  if (t.y != i.y) {
    gap = RectT<long>(i.x, i.y, i.width, t.y - i.y);
    UI_Invalidate(&gap);
  }
  if (t.Bottom() != i.Bottom()) {
    gap = RectT<long>(i.x, t.Bottom(), i.width, i.Bottom() - t.Bottom());
    UI_Invalidate(&gap);
  }
  if (t.x != i.x) {
    gap = RectT<long>(i.x, i.y, t.x - i.x, i.height);
    UI_Invalidate(&gap);
  }
  if (t.Right() != i.Right()) {
    gap = RectT<long>(t.Right(), i.y, i.Right() - t.Right(), i.height);
    UI_Invalidate(&gap);
  }
}

// Handles events aimed at the frame itself and leaves those for its children alone.
bool WorkspaceFrame::UI_DoMouseEvent(kivui::ui::UI_Node* target, const kivui::ui::MouseEvent& event) {
  if (target != this) return false;
  boost::intrusive_ptr<WorkspaceFrame> self(this);
  Workspace* workspace = GetWorkspace();
  if (!event.IsAction(5) && workspace->GetTracker()) workspace->ReleaseTracker(false);
  // A press on the edge strips starts a splitter drag once the splitter dragger exists.
  return workspace->GetTracker() != nullptr;
}

void WorkspaceFrame::UI_Draw(kivui::skervin::Skervin* skervin) {
  DrawBorders(skervin);
  const RectT<long> i = GetZones()[4];
  if (i.width <= 0 || i.height <= 0) return;
  kivui::skervin::SurfaceInterface* surface = skervin->GetSurface();
  kivui::skervin::SurfaceStateSaver saver(surface);
  surface->SetSmoothing(false);
  RectT<long> clip = surface->GetClipBounds();
  // The base drawing is confined to the tab well's strip, so it cannot paint over the borders
  // drawn above or over the panel area.
  clip.Intersect(TabWellRectOf(i));
  if (clip.width <= 0 || clip.height <= 0) return;
  kivui::skervin::SurfaceP sub(skervin->GetSupplier(), surface, 1, &clip);
  kivui::skervin::Skervin local(skervin->GetSupplier(), sub.GetImpl());
  WorkspaceFrameBase::UI_Draw(&local);
}

// ---- tab well actions ----------------------------------------------------------------------

void WorkspaceFrame::HandleTabItemAction(kivui::controls::TabItemAction action, int tabIndex,
                                         const RectT<long>* tabRect) {
  boost::intrusive_ptr<WorkspaceFrame> self(this);
  // The sign is tested before the cast, which would turn -1 into a huge index.
  if (tabIndex < 0 || static_cast<unsigned long>(tabIndex) >= GetTabCount()) return;
  const auto index = static_cast<unsigned long>(tabIndex);
  // Holds the panel through the calls below, since closing the tab drops the container's
  // reference.
  PanelPtr panel(GetTabPanel(index));
  Workspace* workspace = GetWorkspace();
  switch (static_cast<int>(action)) {
    case 0:   // select (dragging the tab comes with the tab dragger)
    case 10:  // select
      BringTabToFront(index);
      workspace->SetFocusedTabPanel(panel.get());
      break;
    case 2:  // close box
      if (panel->UI_HasKeyboardFocus(false)) panel->UI_LoseKeyboardFocus();
      workspace->RemoveTab(this, static_cast<long>(index), true, true);
      break;
    case 3:
      if (panel->IsMultiPaned() && tabRect) panel->HandleMultiPaneClick(*tabRect);
      break;
    case 6:
      // BringTabToFront only sets the front tab in the tab well. A panel is made visible here,
      // when the tab well reports this action for it.
      panel->UI_Show(true);
      break;
    case 7:
      panel->UI_Show(false);
      break;
    case 8: {
      if (!panel->IsLockable()) break;
      const bool was = panel->GetLocked();
      panel->ToggleLock();
      // The panel may refuse to toggle, so the tab well is told only about a real change.
      if (panel->GetLocked() != was) TabPanelLockedChanged(*panel);
      break;
    }
    default:
      break;
  }
}

}  // namespace kivworkspace::workspace
