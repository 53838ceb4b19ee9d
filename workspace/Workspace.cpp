/*
 * Owns what the windows share: the windows themselves as child nodes, the tab creators, the active
 * tracker, the records of removed windows, and the images and drawing resources. Requests for a
 * new tab or frame go to the focused panel's frame, then to the main window, and last to a new
 * floating window. Closing runs the other way: taking the last tab removes its frame, and an
 * emptied floating window follows. Because such steps can call back into the workspace, objects
 * are held by counted references, and flags that must survive nesting are set through scope
 * objects. Layout can be paused by count, and the end of the last pause lays all windows out
 * again.
 */
#include <kivworkspace/workspace/Workspace.h>

#include <boost/bind/bind.hpp>

#include <kivcore/config/Error.h>
#include <kivcore/utility/ScopeGuards.h>
#include <kivui/ui/Theme.h>
#include <kivui/utility/OS_MonitorInfo.h>
#include <kivui/utility/OS_ResourceManager.h>
#include <kivworkspace/config/Module.h>
#include <kivworkspace/workspace/TabCreator.h>
#include <kivworkspace/workspace/TabPanel.h>
#include <kivworkspace/workspace/TopLevelWindow.h>
#include <kivworkspace/workspace/Tracker.h>
#include <kivworkspace/workspace/WindowReanimateData.h>
#include <kivworkspace/workspace/WorkspaceFrame.h>

#include "workspace/RequireMainWindow.h"

namespace kivworkspace::workspace {

using kivcore::UTF8String;
using kivcore::geom::PointT;
using kivcore::geom::RectT;
using kivui::ui::UI_Node;
using kivui::ui::UI_NodeManager;

namespace {

// One value for the whole process, shared by all workspaces.
bool gDragTabSoundFeedback = false;

// Indexed by the value of WorkspaceImage, so the order must follow that enumeration, and a new
// name also needs a wider range check in GetImage.
const char* const kImageNames[3] = {"closebox", "gripper", "DownArrow"};

}  // namespace

// ---- scope objects -------------------------------------------------------------------------

Workspace::ScopedLayoutDisable::ScopedLayoutDisable(Workspace* workspace) : mWorkspace(workspace) {
  ++mWorkspace->mLayoutDisableCount;
}

Workspace::ScopedLayoutDisable::~ScopedLayoutDisable() {
  // Pauses nest: leaving an inner one takes the count from 2 to 1 and does nothing, and the outer
  // one takes it to 0 and lays the windows out once.
  if (--mWorkspace->mLayoutDisableCount == 0) mWorkspace->ReLayoutTopLevelWindows();
}

Workspace::NotifySplitterDragBeginAndEnd::NotifySplitterDragBeginAndEnd(Workspace* workspace, TopLevelWindow* window)
    : mWorkspace(workspace), mWindow(window), mResizing(UI_NodeManager::Get(), window) {
  // mResizing is already constructed at this point, so the begin notice, like the end notice, is
  // sent while the resize scope is open.
  mWorkspace->NotifySplitterDragBegin(mWindow);
}

Workspace::NotifySplitterDragBeginAndEnd::~NotifySplitterDragBeginAndEnd() {
  mWorkspace->NotifySplitterDragEnd(mWindow);
  // mResizing ends after this body.
}

// ---- construction --------------------------------------------------------------------------

Workspace::Workspace(bool splitterSnapping)
    : mSplitterSnapping(splitterSnapping),
      mThemeChanged(new CallbackList<void()>(true)),
      mUserResize(new CallbackList<void(bool, UI_Node*, bool)>(true)) {
  // The host owns the workspace and deletes it; references the toolkit takes to it as a node
  // (while walking up from a window) must never delete it.
  SetNoDelete(true);
  mMutex.reset(new kivcore::threads::RecursiveMutex("Workspace Mutex"));
  mResourceManager.reset(new kivui::utility::OS_ResourceManager(GetModuleInstance()));
  mMonitorInfo.reset(new kivui::utility::OS_MonitorInfo());
  mDrawSupplier.reset(kivui::skervin::NewOSSupplier());
  // This callback and the next one are bound to the bare this pointer, so neither may be called
  // once the workspace is gone; the destructor drops both lists.
  kivui::ui::InstallThemeChangedFunction(
      mThemeChanged->AddFunction(boost::bind(&Workspace::InvalidateTopLevelWindows, this)));
  UI_NodeManager::Get()->InstallUserResizeFunction(mUserResize->AddFunction(boost::bind(
      &Workspace::HandleUserResize, this, boost::placeholders::_1, boost::placeholders::_2, boost::placeholders::_3)));
}

Workspace::~Workspace() {
  // A drag still running ends first, while the windows it works on are alive.
  ReleaseTracker(false);
  // Clear the registry before deleting the creators, so no lookup made during tear-down finds one
  // that is already gone.
  CreatorMap creators;
  creators.swap(mCreators);
  // The registry owns its creators. From the swap on FindCreator returns null, so the TabType
  // queries answer false while the windows are torn down.
  for (auto& entry : creators) delete entry.second;
  kivui::ui::Theme::Terminate();
  // The windows go while the draw supplier, which they fetch from the workspace, still exists.
  DeleteChildren();
  mResourceManager.reset();
  mMutex.reset();
  mRemovedWindows.clear();
  mUserResize.reset();
  mThemeChanged.reset();
  // Images were built with mDrawSupplier, so they are released before it.
  for (auto& image : mImages) image.reset();
  mMonitorInfo.reset();
  mDrawSupplier.reset();
}

// ---- tab creators --------------------------------------------------------------------------

void Workspace::RegisterTabCreator(TabCreator* creator) {
  if (!creator) return;
  const UTF8String type = creator->GetTabType();
  // The first creator of a type stays. A second one is not stored and remains the caller's,
  // whereas a stored one is deleted by the workspace.
  if (FindCreator(type)) return;
  mCreators.emplace(type, creator);
}

// Only forgets the creator without deleting it, so ownership passes back to the caller.
void Workspace::UnregisterTabCreator(const UTF8String& tabType) { mCreators.erase(tabType); }

const TabCreator* Workspace::FindCreator(const UTF8String& tabType) const {
  auto it = mCreators.find(tabType);
  return it == mCreators.end() ? nullptr : it->second;
}

// An unregistered type answers false, here and in the two queries below.
bool Workspace::TabTypeHidesWhenClosed(const UTF8String& tabType) const {
  const TabCreator* c = FindCreator(tabType);
  return c && c->HidesWhenClosed();
}

bool Workspace::TabTypeObliteratesWhenClosed(const UTF8String& tabType) const {
  const TabCreator* c = FindCreator(tabType);
  return c && c->ObliteratesWhenClosed();
}

bool Workspace::TabTypeSavesStateWhenObliterated(const UTF8String& tabType) const {
  const TabCreator* c = FindCreator(tabType);
  return c && c->SavesStateWhenObliterated();
}

// ---- windows -------------------------------------------------------------------------------

void Workspace::CreateMainTopLevelWindow(OSEventCallback callback) {
  // Has to run before any floating window is created, since their constructor looks up the main
  // window.
  ChildPushBack(boost::intrusive_ptr<UI_Node>(new TopLevelWindow(this, callback)));
}

// The window is not yet a child of the workspace, and the returned reference is all that keeps it
// alive; AddTopLevelWindow also attaches it.
boost::intrusive_ptr<TopLevelWindow> Workspace::CreateTopLevelWindow(bool interim, const RectT<long>* rect) {
  return boost::intrusive_ptr<TopLevelWindow>(new TopLevelWindow(this, interim, rect));
}

boost::intrusive_ptr<TopLevelWindow> Workspace::AddTopLevelWindow(bool interim, const RectT<long>* rect) {
  boost::intrusive_ptr<TopLevelWindow> window = CreateTopLevelWindow(interim, rect);
  ChildPushBack(window);
  return window;
}

TopLevelWindow* Workspace::GetMainTopLevelWindow() const {
  for (size_t i = 0; i < ChildSize(); ++i) {
    auto* window = dynamic_cast<TopLevelWindow*>(ChildGet(i).get());
    if (window && window->IsMain()) return window;
  }
  return nullptr;
}

void Workspace::MakeWindowPermanent(boost::intrusive_ptr<TopLevelWindow> window) {
  window->MakePermanent();
  OnTopLevelWindowActivated(window.get());
}

void Workspace::RemoveWindow(TopLevelWindow* window, bool keepData) {
  // Restores the caller's value, so a removal nested in another keeps the outer one's choice.
  kivcore::utility::ScopedAssignment<bool> keep(&mKeepRemovedWindowData, keepData);
  // The result is dropped: if a frame refuses to close, the window simply stays.
  ChildRequestRemove(boost::intrusive_ptr<UI_Node>(window));
}

bool Workspace::ChildRequestRemove(const boost::intrusive_ptr<UI_Node>& node) {
  // Holds the window through the whole method, as removing its tabs may already detach it from the
  // workspace.
  boost::intrusive_ptr<TopLevelWindow> window(dynamic_cast<TopLevelWindow*>(node.get()));
  if (!window) return UI_Container::ChildRequestRemove(node);
  // The main window is never taken out here: the answer is true, but its tabs and its place among
  // the children are untouched.
  if (window->IsMain()) return true;
  // Ask every frame before anything changes: a refusal leaves the window whole and unrecorded.
  for (size_t i = 0; i < window->ChildSize(); ++i) {
    auto* frame = dynamic_cast<WorkspaceFrame*>(window->ChildGet(i).get());
    if (frame && !frame->AllowFrameClose()) return false;
  }
  window->RemoveTabPanels(true);
  // Closing the last obliterating panel may already have removed the window through RemoveTab.
  if (window->UI_GetParentNode() != this) return true;
  // Here a window removed while mKeepRemovedWindowData is set is recorded in mRemovedWindows, once
  // the records can be written (they hold the window's definition).
  return UI_Container::ChildRequestRemove(window);
}

void Workspace::ReLayoutTopLevelWindows() {
  for (size_t i = 0; i < ChildSize(); ++i) {
    if (auto* window = dynamic_cast<TopLevelWindow*>(ChildGet(i).get()))
      window->GetLayoutManager()->ReLayout(false, true, false);
  }
}

void Workspace::InvalidateTopLevelWindows() {
  for (size_t i = 0; i < ChildSize(); ++i) ChildGet(i)->UI_Invalidate(nullptr);
}

void Workspace::UpdateNowTopLevelWindows(kivcore::utility::Flags<unsigned long> flags) {
  for (size_t i = 0; i < ChildSize(); ++i) ChildGet(i)->UI_UpdateNow(flags);
}

TabPanel* Workspace::GetTabPanelFromPos(const PointT<long>& global) const {
  auto* window = dynamic_cast<TopLevelWindow*>(GetTopLevelWindowFromPos(global));
  if (!window) return nullptr;
  WorkspaceFrame* frame = window->GetFrameFromPos(global);
  // A point inside the frame but outside the panel area, such as on the tabs, gives null.
  if (!frame || !frame->GetTabPanelFrameGlobalRect().Contains(global)) return nullptr;
  return frame->GetFrontTabPanel();
}

// ---- focus ---------------------------------------------------------------------------------

TabPanel* Workspace::GetFocusedTabPanel() const {
  // The focus usually sits on a control deep inside a panel, so the search climbs from that leaf
  // to the nearest panel above it.
  for (UI_Node* node = UI_NodeManager::Get()->GetKeyboardFocusLeaf(); node; node = node->UI_GetParentNode()) {
    if (auto* panel = dynamic_cast<TabPanel*>(node)) return panel;
  }
  return nullptr;
}

void Workspace::SetFocusedTabPanel(TabPanel* panel) {
  // Bringing a tab to the front or activating a window can lead back here; the nested call is
  // dropped, so the outermost request decides.
  if (mFocusChangeInProgress) return;
  kivcore::utility::ScopedAssignment<bool> inProgress(&mFocusChangeInProgress, true);
  if (!panel) return;
  boost::intrusive_ptr<TabPanel> hold(panel);
  bool moveFocus = true;
  // If the focus is already somewhere inside the panel it is left on the control that has it, and
  // the panel itself does not grab it.
  for (UI_Node* node = UI_NodeManager::Get()->GetKeyboardFocusLeaf(); node; node = node->UI_GetParentNode()) {
    if (node == panel) {
      moveFocus = false;
      break;
    }
  }
  if (auto* frame = dynamic_cast<WorkspaceFrame*>(panel->GetFrame())) frame->BringTabToFront(panel);
  // Asked again, because BringTabToFront may have moved the focus into the panel by now.
  if (moveFocus && GetFocusedTabPanel() != panel) {
    if (WorkspaceFrameBase* frame = panel->GetFrame()) {
      // False keeps the window from choosing a panel of its own.
      if (TopLevelWindow* window = frame->GetTopLevelWindow()) window->Activate(false);
    }
    panel->UI_GainKeyboardFocus();
  }
}

TabPanel* Workspace::GetLastTouchedTabPanel() const {
  TabPanel* best = nullptr;
  for (size_t i = 0; i < ChildSize(); ++i) {
    auto* window = dynamic_cast<TopLevelWindow*>(ChildGet(i).get());
    TabPanel* panel = window ? window->GetLastTouchedTabPanel() : nullptr;
    // On equal stamps the earlier window wins, as only a strictly newer panel replaces the best
    // one.
    if (panel && panel->GetTimeStamp() > (best ? best->GetTimeStamp() : 0)) best = panel;
  }
  return best;
}

// ---- tracker -------------------------------------------------------------------------------

OS_Tracker* Workspace::GetTracker() const { return mTracker.get(); }

// Takes ownership of the tracker. One that is still set is replaced without its Cancel being
// called.
void Workspace::AcquireTracker(Tracker* tracker) { mTracker.reset(tracker); }

void Workspace::ReleaseTracker(bool cancel) {
  if (!mTracker) return;
  // Moved out of mTracker before anything else happens, so GetTracker returns null and a nested
  // ReleaseTracker does nothing while this one is cancelled and destroyed.
  std::unique_ptr<Tracker> tracker(mTracker.release());
  if (cancel) tracker->Cancel();
}

// ---- tabs and frames -----------------------------------------------------------------------

void Workspace::NewTabInFocused(const UTF8String& tabType) {
  if (TabPanel* focused = GetFocusedTabPanel()) {
    if (auto* frame = dynamic_cast<WorkspaceFrame*>(focused->GetFrame())) {
      frame->AddTab(tabType);
      return;
    }
  }
  boost::intrusive_ptr<TopLevelWindow> main(RequireMainTopLevelWindow(*this));
  if (main->AcceptsTabs()) {
    if (WorkspaceFrame* root = main->GetRootFrame()) {
      root->AddTab(tabType);
    } else {
      main->CreateRootFrame(tabType, true, true);
    }
    return;
  }
  boost::intrusive_ptr<TopLevelWindow> window = AddTopLevelWindow(false, nullptr);
  // A type that yields no panel would leave an empty floating window behind, so it is removed with
  // no record kept.
  if (!window->CreateRootFrame(tabType, true, true)) RemoveWindow(window.get(), false);
}

boost::intrusive_ptr<WorkspaceFrame> Workspace::NewFrameInFocused(const UTF8String& tabType,
                                                                  LayoutManager::InsertionType side) {
  if (TabPanel* focused = GetFocusedTabPanel()) {
    WorkspaceFrameBase* frame = focused->GetFrame();
    TopLevelWindow* window = frame ? frame->GetTopLevelWindow() : nullptr;
    // A null result is returned as it is: a type that fails beside the focused frame is not tried
    // again in another window.
    if (window) return window->AddTabbedFrame(frame, tabType, side);
  }
  boost::intrusive_ptr<TopLevelWindow> main(RequireMainTopLevelWindow(*this));
  if (main->AcceptsTabs()) {
    if (WorkspaceFrame* root = main->GetRootFrame()) return main->AddTabbedFrame(root, tabType, side);
    return main->CreateRootFrame(tabType, true, true);
  }
  boost::intrusive_ptr<TopLevelWindow> window = AddTopLevelWindow(false, nullptr);
  boost::intrusive_ptr<WorkspaceFrame> frame = window->CreateRootFrame(tabType, true, true);
  if (!frame) RemoveWindow(window.get(), false);
  return frame;
}

// Takes one tab out and clears up what that empties. Example: for the only tab of a floating
// window, the frame is removed, then the window, and the focus goes to the front tab of the main
// window's root frame. Returns false for a bad index or when no panel could be detached.
bool Workspace::RemoveTab(WorkspaceFrame* frame, long index, bool keepRecord, bool applyClosePolicy) {
  if (!frame || index < 0 || static_cast<unsigned long>(index) >= frame->GetTabCount()) return false;
  // Removing the last tab removes the frame and may remove its window: both stay alive meanwhile.
  boost::intrusive_ptr<WorkspaceFrame> holdFrame(frame);
  boost::intrusive_ptr<TopLevelWindow> window(frame->GetTopLevelWindow());
  // Read before the tab is detached, as the focus may be lost with it.
  bool hadFocus = frame->UI_HasKeyboardFocus(false);
  TabPanel* atIndex = frame->GetTabPanel(static_cast<unsigned long>(index));
  if (applyClosePolicy && atIndex->ObliterateWhenClosed()) {
    NotifyObliterating(atIndex);
    // The policy can only withdraw the record, never add one: a caller that passed false gets none
    // even if the panel saves its state.
    keepRecord = keepRecord && atIndex->SaveStateWhenObliterated();
  }
  boost::intrusive_ptr<TabPanel> panel = frame->DetachTabPanel(static_cast<unsigned long>(index));
  if (!panel) return false;
  if (keepRecord) frame->CacheTabData(panel, panel->HideWhenClosed());
  // Drops this method's hold on the panel before the frame and window are cleared up.
  panel.reset();
  if (frame->GetTabCount() > 0) return true;

  // Decides whether the frame, and a window emptied with it, leaves data behind for reanimation.
  const bool keep = frame->HasRemovedTabProxy() || frame->HasHiddenTabs();
  if (window) {
    window->RemoveFrame(holdFrame, keep);
    if (!window->GetRootFrame()) {
      if (!window->IsMain()) RemoveWindow(window.get(), keep);
      // From here on window means the main one. It gets the focus even if the closed tab did not
      // have it, because the window that was emptied no longer offers a place for it.
      window = GetMainTopLevelWindow();
      hadFocus = true;
    }
  }
  if (window && hadFocus) {
    if (WorkspaceFrame* root = window->GetRootFrame()) SetFocusedTabPanel(root->GetTabPanel(root->GetFrontTabIndex()));
  }
  return true;
}

bool Workspace::RemoveTab(WorkspaceFrame* frame, TabPanel* panel, bool keepRecord, bool applyClosePolicy) {
  if (!frame) return false;
  for (unsigned long i = 0; i < frame->GetTabCount(); ++i) {
    if (frame->GetTabPanel(i) == panel) return RemoveTab(frame, static_cast<long>(i), keepRecord, applyClosePolicy);
  }
  return false;
}

// Counted copies, so callers can close windows during the loop without disturbing the iteration.
std::vector<boost::intrusive_ptr<TopLevelWindow>> Workspace::Windows() const {
  std::vector<boost::intrusive_ptr<TopLevelWindow>> windows;
  for (size_t i = 0; i < ChildSize(); ++i) {
    if (auto* window = dynamic_cast<TopLevelWindow*>(ChildGet(i).get())) windows.emplace_back(window);
  }
  return windows;
}

void Workspace::RemoveTabPanels() {
  // Without the pause each removed tab could trigger a layout; the windows are laid out together
  // when this scope ends.
  ScopedLayoutDisable disable(this);
  for (auto& window : Windows()) {
    window->RemoveTabPanels(false);
    // Floating windows are only hidden here, and the main window stays on screen.
    if (!window->IsMain()) window->UI_Show(false);
  }
  ClearRemovedWindowData();
}

void Workspace::DestroyTabPanels() {
  ScopedLayoutDisable disable(this);
  for (auto& window : Windows()) window->DestroyTabPanels();
  ClearRemovedWindowData();
}

void Workspace::ClearRemovedWindowData() { mRemovedWindows.clear(); }

// ---- images, resources, display ------------------------------------------------------------

kivui::utility::ResourceManager& Workspace::GetResourceManager() const {
  if (!mResourceManager) {
    kivcore::config::ThrowError(
        1, "$$$/kiv/utility/Error/ResourceUtils/UnableToAccessResource=Unable to access resource.", 105, 20, true);
  }
  // Relies on ThrowError not returning when the manager is missing.
  return *mResourceManager;
}

const kivui::skervin::FileImageP& Workspace::GetImage(WorkspaceImage which) {
  static const kivui::skervin::FileImageP kNoImage;
  const int index = static_cast<int>(which);
  if (index < 0 || index > 2) return kNoImage;
  kivcore::utility::ScopedPtr<kivui::skervin::FileImageP>& slot = mImages[index];
  kivui::utility::ResourceManager* resources = UI_NodeManager::Get()->GetResourceManager();
  // Loaded on first use and then kept. A failed read is not remembered, so the next call tries
  // again. The returned reference to a loaded image is good until the destructor releases the
  // images.
  if (!slot && resources) {
    std::vector<char> bytes;
    if (resources->GetBinary(kivcore::utility::AsciiToUTF16(kImageNames[index]), kivcore::utility::AsciiToUTF16("png"),
                             bytes) &&
        !bytes.empty()) {
      slot.reset(new kivui::skervin::FileImageP(mDrawSupplier.get(), 1, bytes.data(), static_cast<int>(bytes.size())));
    }
  }
  // Nothing cached and nothing to read: an empty image, never an empty slot.
  return slot ? *slot : kNoImage;
}

void Workspace::ResetDisplaySettings() { mMonitorInfo->Update(); }

// Node may be something other than a top-level window; the cast then gives null, and the notice is
// sent with that null.
void Workspace::HandleUserResize(bool begin, UI_Node* node, bool flag) {
  auto* window = dynamic_cast<TopLevelWindow*>(node);
  if (begin) {
    NotifyTopLevelUserResizeBegin(window, flag);
  } else {
    NotifyTopLevelUserResizeEnd(window, flag);
  }
}

bool Workspace::GetDragTabSoundFeedbackEnabled() { return gDragTabSoundFeedback; }
void Workspace::SetDragTabSoundFeedbackEnabled(bool enabled) { gDragTabSoundFeedback = enabled; }

}  // namespace kivworkspace::workspace
