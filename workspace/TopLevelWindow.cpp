/*
 * Implements a dockable window whose child nodes are workspace frames full of tabs, while a layout
 * manager decides where each frame sits. A frame is made on its own, becomes a child of the window
 * and is then handed to the layout manager, which positions it. Removal takes the layout first and
 * the child list second, and a frame that still has hidden tabs can be parked in mHiddenFrames.
 * Reanimation reverses this, using the placeholder that the layout manager finds for the tab or
 * frame. Focus, the running tracker and the layout switch belong to the workspace, so the window
 * asks it for them. Several methods hold a counted reference to the window, because the callbacks
 * they trigger may remove it.
 */
#include <kivworkspace/workspace/TopLevelWindow.h>

#include <algorithm>

#include <kivui/controls/UI_TabWell.h>
#include <kivui/ui/UI_NodeManager.h>
#include <kivui/utility/ModifierKeys.h>
#include <kivworkspace/workspace/FrameDataProxy.h>
#include <kivworkspace/workspace/OS_Tracker.h>
#include <kivworkspace/workspace/TabPanel.h>
#include <kivworkspace/workspace/Workspace.h>
#include <kivworkspace/workspace/WorkspaceFrame.h>

#include "workspace/RequireMainWindow.h"

namespace kivworkspace::workspace {

using kivcore::UTF8String;
using kivcore::geom::PointT;
using kivcore::geom::RectT;
using kivui::ui::UI_Node;
using kivui::ui::UI_NodeManager;

namespace {

// Position and size of a floating window whose creator passes no rectangle: 640 by 480 with its
// corner at (100, 100).
const RectT<long> kDefaultFloatingRect(100, 100, 640, 480);

}  // namespace

TopLevelWindow::TopLevelWindow(Workspace* workspace, OS_Workspace::OSEventCallback callback)
    : OS_TopLevelWindow(workspace), mInterim(false), mMain(true), mWorkspace(workspace) {
  Init(callback);
}

// The main window is looked up while the base class is being initialised, so it has to exist
// before a floating window is made. A null rect is allowed and selects the default rectangle.
TopLevelWindow::TopLevelWindow(Workspace* workspace, bool interim, const RectT<long>* rect,
                               OS_Workspace::OSEventCallback callback)
    : OS_TopLevelWindow(workspace, RequireMainTopLevelWindow(*workspace), rect ? *rect : kDefaultFloatingRect),
      mInterim(interim),
      mMain(false),
      mWorkspace(workspace) {
  Init(callback);
}

// Both constructors must pass through here: this is where mLayoutManager gets its object, and
// methods such as UI_SizeChanged use it without a null test.
void TopLevelWindow::Init(OS_Workspace::OSEventCallback callback) {
  UI_SetNodeID("TopLevelWindow");
  if (callback) UI_SetClientOSEventFunc(callback);
  mLayoutManager.reset(new LayoutManager(this));
}

TopLevelWindow::~TopLevelWindow() {
  // The layout manager goes first, while the hidden frames and the child frames held by the base
  // class still exist.
  mLayoutManager.reset();
  mHiddenFrames.clear();
}

// ---- host interface ------------------------------------------------------------------------

bool TopLevelWindow::GetSplitterSnappingEnabled() {
  const bool snapping = mWorkspace->GetSplitterSnappingEnabled();
  // The modifier inverts the workspace setting while it is held and leaves the stored value alone:
  // snapping on with the key down gives false, snapping off with the key down gives true.
  return kivui::utility::GetCurrentModKeys().Test(0x10) ? !snapping : snapping;
}

bool TopLevelWindow::GetLayoutEnabled() { return mWorkspace->GetLayoutEnabled(); }

long TopLevelWindow::GetTabMinHeight() { return kivui::controls::GetTabWellMinHeight(); }

long TopLevelWindow::GetTabMinWidth() { return mWorkspace->GetTabMinWidth(); }

kivui::skervin::SupplierInterface* TopLevelWindow::UI_GetDrawSupplier() { return mWorkspace->GetDrawSupplier(); }

void TopLevelWindow::UI_SizeChanged(const RectT<float>& rect) {
  const RectT<long> r(rect, kivcore::geom::kRoundNearest);
  // While layout is off the new size is only remembered, so that the re-layout at the end of the
  // pause lays the window out at the size it has by then.
  if (!GetLayoutEnabled()) mLayoutManager->SetContainingRect(r);
  // The second argument says whether the rectangle differs from the one the layout manager holds
  // at this moment, so it depends on the conditional SetContainingRect just before.
  mLayoutManager->Layout(r, r != mLayoutManager->GetContainingRect(), true, false);
  OS_TopLevelWindow::UI_SizeChanged(rect);
}

bool TopLevelWindow::UI_DoKeyboardEvent(UI_Node* target, const kivui::ui::KeyboardEvent& event) {
  // Handling the key may end a drag and remove this window; the reference keeps it alive until the
  // method returns.
  boost::intrusive_ptr<TopLevelWindow> self(this);
  OS_Tracker* tracker = mWorkspace->GetTracker();
  if (!tracker || !tracker->WantsKeyEvents()) return UI_DoAdvanceKeyboardFocus(target, event);
  tracker->DoKeyEvent(event);
  // The key may have replaced the tracker: ask the one that is there now.
  tracker = mWorkspace->GetTracker();
  // The tracker has already been cancelled here, so it is released with false; true would call
  // Cancel on it a second time.
  if (tracker && tracker->HasBeenCancelled()) mWorkspace->ReleaseTracker(false);
  // A key that was offered to a tracker counts as handled, whatever the tracker made of it, and
  // does not also move the keyboard focus.
  return true;
}

// ---- activation ----------------------------------------------------------------------------

void TopLevelWindow::MakePermanent() {
  UI_SetOpacity(1.0f);
  UI_DispatchNodeChange(6);
  // Cleared before Activate, so code that runs during activation already sees a permanent window.
  mInterim = false;
  if (WorkspaceFrame* root = GetRootFrame()) root->RestoreDefaultMargin();
  Activate(true);
}

// With focus false only the window is activated. SetFocusedTabPanel in the workspace relies on
// that, since it places the keyboard focus itself afterwards.
void TopLevelWindow::Activate(bool focus) {
  UI_Activate();
  if (!focus) return;
  if (WorkspaceFrame* root = GetRootFrame()) mWorkspace->SetFocusedTabPanel(root->GetFrontTabPanel());
}

// ---- frame factories -----------------------------------------------------------------------

boost::intrusive_ptr<WorkspaceFrame> TopLevelWindow::CreateWorkspaceFrame() {
  // The 1 by 1 rectangle is only a start value. The new frame is neither a child nor part of the
  // layout, and the caller has to make it both, child first.
  return boost::intrusive_ptr<WorkspaceFrame>(new WorkspaceFrame(this, RectT<long>(0, 0, 1, 1)));
}

boost::intrusive_ptr<WorkspaceFrame> TopLevelWindow::CreateWorkspaceFrame(const UTF8String& tabType) {
  boost::intrusive_ptr<WorkspaceFrame> frame = CreateWorkspaceFrame();
  // The result of AddTab is not looked at, so a type that yields no tab gives an empty frame and
  // not null. AddTabbedFrame tests GetTabCount for this reason.
  frame->AddTab(tabType);
  return frame;
}

boost::intrusive_ptr<WorkspaceFrame> TopLevelWindow::CreateWorkspaceFrame(TypeList& tabTypes) {
  boost::intrusive_ptr<WorkspaceFrame> frame = CreateWorkspaceFrame();
  frame->AddTabs(tabTypes);
  return frame;
}

boost::intrusive_ptr<WorkspaceFrame> TopLevelWindow::CreateWorkspaceFrame(PanelList& panels) {
  boost::intrusive_ptr<WorkspaceFrame> frame = CreateWorkspaceFrame();
  frame->AddTabs(panels);
  return frame;
}

boost::intrusive_ptr<WorkspaceFrame> TopLevelWindow::CreateWorkspaceFrame(boost::intrusive_ptr<TabPanel> panel) {
  PanelList panels{panel};
  return CreateWorkspaceFrame(panels);
}

// ---- root frame ----------------------------------------------------------------------------

void TopLevelWindow::SetRootFrame(boost::intrusive_ptr<WorkspaceFrame> frame, bool show) {
  const RectT<long> local = UI_GetLocalRect(false);
  ChildPushBack(frame);
  if (show) UI_Show(true);
  // The layout comes last, when the frame is already a child and the window has been shown if that
  // was asked for.
  mLayoutManager->SetRootFrame(frame->GetLMFrame(), local);
}

boost::intrusive_ptr<WorkspaceFrame> TopLevelWindow::CreateRootFrame(PanelList& panels, bool show) {
  boost::intrusive_ptr<WorkspaceFrame> frame = CreateWorkspaceFrame();
  ChildPushBack(frame);
  // The panels are added after the frame has joined the window, unlike the overload for tab types,
  // which fills the frame first.
  frame->AddTabs(panels);
  if (show) UI_Show(true);
  mLayoutManager->SetRootFrame(frame->GetLMFrame(), UI_GetLocalRect(false));
  return frame;
}

boost::intrusive_ptr<WorkspaceFrame> TopLevelWindow::CreateRootFrame(boost::intrusive_ptr<TabPanel> panel, bool show) {
  PanelList panels{panel};
  return CreateRootFrame(panels, show);
}

boost::intrusive_ptr<WorkspaceFrame> TopLevelWindow::CreateRootFrame(TypeList& tabTypes, bool show) {
  boost::intrusive_ptr<WorkspaceFrame> frame = CreateWorkspaceFrame(tabTypes);
  SetRootFrame(frame, show);
  return frame;
}

// Returns null when the type yields no panel. The frame enters the child list and the layout
// before its tab is created, so a failure has to be undone by RemoveFrame; callers then drop a
// window they made just for this tab.
boost::intrusive_ptr<WorkspaceFrame> TopLevelWindow::CreateRootFrame(const UTF8String& tabType, bool show,
                                                                     bool sizeToPanel) {
  // Lives until the method returns, so the focus changes caused by adding the tab, resizing and
  // showing fall into one group.
  UI_NodeManager::GroupingFocusChanges grouping(UI_NodeManager::Get(), false);
  boost::intrusive_ptr<WorkspaceFrame> frame = CreateWorkspaceFrame();
  ChildPushBack(frame);
  mLayoutManager->SetRootFrame(frame->GetLMFrame(), UI_GetLocalRect(false));
  TabPanel* panel = frame->AddTab(tabType);
  if (!panel) {
    // Nothing to show: take the empty frame out again rather than leave it in the layout.
    RemoveFrame(frame, false);
    return nullptr;
  }
  if (sizeToPanel) {
    RectT<long> r = UI_GetGlobalStructureRect();
    PointT<long> s;
    frame->GetLMFrame()->GetGreatestSnapSize(s);
    // A 0 means there is no snap size on that axis. With s = (300, 0) only r.width is replaced, by
    // the width that ConvertFrameToTabSize derives from the frame size, and r.height stays.
    if (s != PointT<long>(0, 0)) {
      PointT<long> t = s;
      frame->ConvertFrameToTabSize(t);
      if (s.x != 0) r.width = t.x;
      if (s.y != 0) r.height = t.y;
      SetToGlobalTabSize(r);
    }
  }
  // Shown only after the resize, so the window appears at its final size.
  if (show) UI_Show(true);
  return frame;
}

// Moves and sizes the window so that the front tab's panel covers R, by adding the window's
// present margins around the panel. With R (100, 100, 300, 200), window S (50, 50, 400, 300) and
// panel Q (60, 80, 380, 260), N becomes (90, 70, 320, 240). Without a front tab there is nothing
// to measure, and the window is left alone.
void TopLevelWindow::SetToGlobalTabSize(const RectT<long>& R) {
  WorkspaceFrame* root = GetRootFrame();
  TabPanel* panel = root ? root->GetFrontTabPanel() : nullptr;
  if (!panel) return;
  const RectT<long> S = UI_GetGlobalStructureRect();
  const RectT<long> Q = panel->UI_LocalToGlobal(panel->UI_GetLocalRect(false));
  RectT<long> N(R.x + S.x - Q.x, R.y + S.y - Q.y, R.width + S.width - Q.width, R.height + S.height - Q.height);
  UI_SetGlobalStructureRect(N);
  const RectT<long> after = panel->UI_GetLocalRect(false);
  // Continuing that example, a panel that ends up 190 high instead of 200 raises N.height from 240
  // to 250. The correction is made once and not repeated.
  if (after != RectT<long>(0, 0, R.width, R.height)) {
    // The tab well's height may follow the width: correct the height once more.
    N.height += R.height - after.height;
    UI_SetGlobalStructureRect(N);
  }
}

// Returns the first frame that is shown. If none is shown it falls back to the last hidden one, so
// null means that the window has no frame at all. Callers use that null to detect an empty window.
WorkspaceFrame* TopLevelWindow::GetRootFrame() const {
  WorkspaceFrame* last = nullptr;
  for (size_t i = 0; i < ChildSize(); ++i) {
    auto* frame = dynamic_cast<WorkspaceFrame*>(ChildGet(i).get());
    if (!frame) continue;
    if (frame->UI_IsShown()) return frame;
    last = frame;
  }
  return last;
}

void TopLevelWindow::ResetRootFrame(Splitter* root, std::vector<boost::intrusive_ptr<WorkspaceFrame>>& frames, bool) {
  // The maximized state is ended while the old layout tree is still in place.
  if (mLayoutManager->HasMaximizedFrame()) mLayoutManager->SetMaximizedFrame(nullptr);
  // The tree is swapped before the children are deleted, so the layout does not go on using frames
  // that are about to go. Frames that appear in both old and new sets survive DeleteChildren
  // through the references in the caller's vector.
  mLayoutManager->SwapRoot(root);
  DeleteChildren();
  for (auto& frame : frames) {
    ChildPushBack(frame);
    // These frames arrive inside a finished tree and not through AddFrame or SetRootFrame, so each
    // is told here which manager it belongs to.
    frame->GetLMFrame()->SetLayoutManager(mLayoutManager.get());
  }
}

// ---- frames in the window ------------------------------------------------------------------

unsigned long TopLevelWindow::GetFrameCount() const {
  unsigned long count = 0;
  for (size_t i = 0; i < ChildSize(); ++i) {
    if (dynamic_cast<WorkspaceFrame*>(ChildGet(i).get())) ++count;
  }
  return count;
}

// The index counts frames only. With the children frame, other node, frame, index 1 gives the
// third child, because the decrement is skipped for nodes that are not frames. An index of
// GetFrameCount() or more gives null.
WorkspaceFrame* TopLevelWindow::GetFrame(unsigned long index) const {
  for (size_t i = 0; i < ChildSize(); ++i) {
    auto* frame = dynamic_cast<WorkspaceFrame*>(ChildGet(i).get());
    if (frame && index-- == 0) return frame;
  }
  return nullptr;
}

WorkspaceFrame* TopLevelWindow::GetFrameFromLMFrame(const Frame* lmFrame) const {
  for (size_t i = 0; i < ChildSize(); ++i) {
    auto* frame = dynamic_cast<WorkspaceFrame*>(ChildGet(i).get());
    if (frame && frame->GetLMFrame() == lmFrame) return frame;
  }
  return nullptr;
}

WorkspaceFrame* TopLevelWindow::GetFrameFromPos(const PointT<long>& global) const {
  for (size_t i = 0; i < ChildSize(); ++i) {
    auto* frame = dynamic_cast<WorkspaceFrame*>(ChildGet(i).get());
    if (!frame || !frame->IsFrameShown()) continue;
    // The frame rectangle is brought into global coordinates to match the point. A result of (0,
    // 0, 100, 50) is then tested as (1, 1, 98, 48).
    RectT<long> r = frame->UI_LocalToGlobal(frame->GetFrameRect());
    // The outermost pixel ring belongs to the splitters.
    r = RectT<long>(r.x + 1, r.y + 1, r.width - 2, r.height - 2);
    if (r.Contains(global)) return frame;
  }
  return nullptr;
}

// Common path of the AddTabbedFrame overloads. The frame is a child with its front tab chosen
// before the layout manager places it; a null relative is passed on as a null layout frame.
void TopLevelWindow::AppendAndAddFrame(WorkspaceFrameBase* relative, const boost::intrusive_ptr<WorkspaceFrame>& frame,
                                       LayoutManager::InsertionType side, TabPanel* front) {
  ChildPushBack(frame);
  if (front) frame->BringTabToFront(front);
  mLayoutManager->AddFrame(relative ? relative->GetLMFrame() : nullptr, side, frame->GetLMFrame());
  UI_Invalidate(nullptr);
}

void TopLevelWindow::AddTabbedFrame(WorkspaceFrameBase* relative, boost::intrusive_ptr<WorkspaceFrame> frame,
                                    LayoutManager::InsertionType side) {
  AppendAndAddFrame(relative, frame, side);
}

boost::intrusive_ptr<WorkspaceFrame> TopLevelWindow::AddTabbedFrame(WorkspaceFrameBase* relative,
                                                                    const UTF8String& tabType,
                                                                    LayoutManager::InsertionType side) {
  UI_NodeManager::GroupingFocusChanges grouping(UI_NodeManager::Get(), false);
  // The frame is still outside the window here, so giving up needs no clean-up: the last reference
  // goes and the frame with it.
  boost::intrusive_ptr<WorkspaceFrame> frame = CreateWorkspaceFrame(tabType);
  // An empty frame would only take space in the layout.
  if (frame->GetTabCount() == 0) return nullptr;
  AppendAndAddFrame(relative, frame, side);
  return frame;
}

boost::intrusive_ptr<WorkspaceFrame> TopLevelWindow::AddTabbedFrame(WorkspaceFrameBase* relative, PanelList& panels,
                                                                    TabPanel* front,
                                                                    LayoutManager::InsertionType side) {
  UI_NodeManager::GroupingFocusChanges grouping(UI_NodeManager::Get(), false);
  boost::intrusive_ptr<WorkspaceFrame> frame = CreateWorkspaceFrame(panels);
  AppendAndAddFrame(relative, frame, side, front);
  return frame;
}

void TopLevelWindow::RemoveFrame(boost::intrusive_ptr<OS_WorkspaceFrame> osFrame, bool keepHidden) {
  // A null pointer or another kind of frame becomes null in the cast and is ignored.
  boost::intrusive_ptr<WorkspaceFrame> frame(dynamic_cast<WorkspaceFrame*>(osFrame.get()));
  if (!frame) return;
  boost::intrusive_ptr<TopLevelWindow> self(this);
  mLayoutManager->RemoveFrame(frame->GetLMFrame(), keepHidden, frame->HasHiddenTabs());
  // Only a frame with hidden tabs is kept as an object, for ReanimateFrame to find. Without them
  // the frame is let go even if keepHidden is true.
  if (keepHidden && frame->HasHiddenTabs()) {
    frame->ShowFrame(false);
    mHiddenFrames.push_back(frame);
  }
  const bool hadFocus = frame->UI_HasKeyboardFocus(false);
  // Finds the closest frame before this one, which inherits the focus: removing C from A, B, C
  // selects B. Removing A selects none, and the focus is left to the caller. This must happen
  // before ChildRemove, while the frame's place is still known.
  WorkspaceFrame* preceding = nullptr;
  for (size_t i = 0; i < ChildSize(); ++i) {
    UI_Node* child = ChildGet(i).get();
    if (child == frame.get()) break;
    if (auto* f = dynamic_cast<WorkspaceFrame*>(child)) preceding = f;
  }
  ChildRemove(frame);
  if (hadFocus && preceding) mWorkspace->SetFocusedTabPanel(preceding->GetFrontTabPanel());
  UI_Invalidate(nullptr);
}

// ---- panels of the window ------------------------------------------------------------------

std::vector<boost::intrusive_ptr<WorkspaceFrame>> TopLevelWindow::FramesLastToFirst() const {
  std::vector<boost::intrusive_ptr<WorkspaceFrame>> frames;
  for (size_t i = ChildSize(); i-- > 0;) {
    if (auto* frame = dynamic_cast<WorkspaceFrame*>(ChildGet(i).get())) frames.emplace_back(frame);
  }
  return frames;
}

void TopLevelWindow::RemoveTabPanels(bool onlyObliterating) {
  boost::intrusive_ptr<TopLevelWindow> self(this);
  const std::vector<boost::intrusive_ptr<WorkspaceFrame>> frames = FramesLastToFirst();
  for (auto& frame : frames) {
    // A panel may close others on the way: look again each time.
    for (unsigned long t = frame->GetTabCount(); t-- > 0;) {
      // The counted pointer keeps the panel alive through its own notification, which may close
      // it.
      if (boost::intrusive_ptr<TabPanel> panel = frame->GetTabPanel(t)) panel->NotifyTopLevelWindowIsClosing();
    }
  }
  // A separate pass, so that the panels are told of the closing before this loop starts taking
  // tabs away.
  for (auto& frame : frames) frame->RemoveAllTabs(onlyObliterating);
}

void TopLevelWindow::DestroyTabPanels() {
  boost::intrusive_ptr<TopLevelWindow> self(this);
  for (auto& frame : FramesLastToFirst()) {
    while (frame->GetTabCount() > 0) frame->DetachTabPanel(0);
    // Visible tabs are gone by now; the hidden ones must go too, before RemoveFrame, which is told
    // to keep nothing.
    frame->DestroyHiddenTabs();
    RemoveFrame(frame, false);
  }
  DestroyHiddenFrames();
}

void TopLevelWindow::AddHiddenFrame(boost::intrusive_ptr<WorkspaceFrame>& frame) { mHiddenFrames.push_back(frame); }

void TopLevelWindow::DestroyHiddenFrames() {
  for (auto& frame : mHiddenFrames) frame->DestroyHiddenTabs();
  mHiddenFrames.clear();
}

// Compares only the front tab of each frame. A time stamp of 0 never wins, and on equal stamps the
// later child wins, because the walk starts at the end and the test is strict.
TabPanel* TopLevelWindow::GetLastTouchedTabPanel() const {
  TabPanel* best = nullptr;
  for (size_t i = ChildSize(); i-- > 0;) {
    auto* frame = dynamic_cast<WorkspaceFrame*>(ChildGet(i).get());
    TabPanel* panel = frame ? frame->GetFrontTabPanel() : nullptr;
    if (panel && panel->GetTimeStamp() > (best ? best->GetTimeStamp() : 0)) best = panel;
  }
  return best;
}

// ---- reanimation of removed frames ---------------------------------------------------------

bool TopLevelWindow::CanReanimateFrame(const UTF8String& tabType) {
  return mLayoutManager->FindFrameForReanimation(tabType) != nullptr;
}

bool TopLevelWindow::CanReanimateFrame(const boost::intrusive_ptr<TabPanel>& panel) {
  return std::any_of(mHiddenFrames.begin(), mHiddenFrames.end(),
                     [&](const boost::intrusive_ptr<WorkspaceFrame>& f) { return f->CanReanimateTab(panel); });
}

bool TopLevelWindow::HasReanimatableFrames() const { return mLayoutManager->HasAnyReanimatableFrames(); }

// Last step of both ReanimateFrame overloads, once the tab is back. If the layout manager returns
// false, the window repaints itself at once.
void TopLevelWindow::FinishReanimation(WorkspaceFrame* frame) {
  if (!mLayoutManager->LayoutNewFrame(frame->GetLMFrame())) {
    UI_Invalidate(nullptr);
    UpdateNow();
  }
}

bool TopLevelWindow::ReanimateFrame(const boost::intrusive_ptr<TabPanel>& panel) {
  auto it = std::find_if(mHiddenFrames.begin(), mHiddenFrames.end(),
                         [&](const boost::intrusive_ptr<WorkspaceFrame>& f) { return f->CanReanimateTab(panel); });
  if (it == mHiddenFrames.end()) return false;
  boost::intrusive_ptr<WorkspaceFrame> frame = *it;
  LayoutManagerElement* placeholder = mLayoutManager->FindFrameForReanimation(frame->GetLMFrame());
  // Nothing has changed up to here, so the frame stays in mHiddenFrames and can be tried again.
  if (!placeholder) return false;
  ChildPushBack(frame);
  frame->ShowFrame(true);
  mLayoutManager->ReanimateFrame(placeholder, frame->GetLMFrame());
  frame->ReanimateTab(panel);
  // The iterator is held across the calls above, so none of them may add to or remove from
  // mHiddenFrames.
  mHiddenFrames.erase(it);
  FinishReanimation(frame.get());
  return true;
}

bool TopLevelWindow::ReanimateFrame(const UTF8String& tabType) {
  FrameDataProxy* proxy = mLayoutManager->FindFrameForReanimation(tabType);
  if (!proxy) return false;
  boost::intrusive_ptr<WorkspaceFrame> frame;
  // A tied proxy stands for a frame that is still parked in mHiddenFrames, so that very frame
  // comes back. Otherwise only the tab data is left, and a new frame is built from it.
  if (proxy->IsTied()) {
    auto it =
        std::find_if(mHiddenFrames.begin(), mHiddenFrames.end(),
                     [&](const boost::intrusive_ptr<WorkspaceFrame>& f) { return proxy->IsProxyFor(f->GetLMFrame()); });
    if (it == mHiddenFrames.end()) return false;
    frame = *it;
    mHiddenFrames.erase(it);
    frame->ShowFrame(true);
  } else {
    frame = CreateWorkspaceFrame();
    frame->SetRemovedTabData(proxy->GetTabData());
  }
  ChildPushBack(frame);
  mLayoutManager->ReanimateFrame(proxy, frame->GetLMFrame());
  frame->ReanimateTab(tabType);
  FinishReanimation(frame.get());
  return true;
}

}  // namespace kivworkspace::workspace
