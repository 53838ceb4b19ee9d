#include <kivworkspace/workspace/TabPanel.h>

#include <kivworkspace/workspace/Workspace.h>
#include <kivworkspace/workspace/WorkspaceFrame.h>

namespace kivworkspace::workspace {

TabPanel::TabPanel(Workspace* workspace, WorkspaceFrameBase* frame, bool wantsKeyboardFocus,
                   const kivcore::UTF8String& tabType, const kivcore::UTF16String& name,
                   OS_Workspace::OSEventCallback callback, bool createOSWindow)
    : OS_TabPanel(frame, frame->GetTabPanelRect(), createOSWindow),
      mID(workspace->NewUniqueID()),
      mTabType(tabType),
      mWantsKeyboardFocus(wantsKeyboardFocus),
      mFrame(frame),
      mWorkspace(workspace),
      mName(name) {
  UI_SetNodeID(tabType);
  if (callback) UI_SetClientOSEventFunc(callback);
  if (mFrame) mTimeStamp = mWorkspace->FreshTabTimeStamp();
}

TabPanel::~TabPanel() = default;

bool TabPanel::HideWhenClosed() const { return mWorkspace->TabTypeHidesWhenClosed(mTabType); }
bool TabPanel::ObliterateWhenClosed() const { return mWorkspace->TabTypeObliteratesWhenClosed(mTabType); }
bool TabPanel::SaveStateWhenObliterated() const { return mWorkspace->TabTypeSavesStateWhenObliterated(mTabType); }

void TabPanel::Touch() {
  if (mFrame) mTimeStamp = mWorkspace->FreshTabTimeStamp();
}

void TabPanel::SetName(const kivcore::UTF16String& name) {
  mName = name;
  if (UI_GetParentNode() && mFrame) mFrame->TabPanelNameChanged(*this);
}

void TabPanel::TransformDisplayName(kivcore::UTF16String&) {}

bool TabPanel::IsFrontmost() const {
  if (!mFrame) return false;
  auto* frame = dynamic_cast<const WorkspaceFrame*>(mFrame);
  if (!frame) return true;
  return frame->GetTabWell()->FrontmostIsValid() && frame->GetTabPanel(frame->GetFrontTabIndex()) == this;
}

bool TabPanel::IsFocused() const { return mWorkspace->GetFocusedTabPanel() == this; }

void TabPanel::SetLocked(bool locked) {
  if (locked == mLocked) return;
  mLocked = locked;
  if (!IsLockable()) return;
  if (auto* frame = dynamic_cast<WorkspaceFrame*>(mFrame)) frame->TabPanelLockedChanged(*this);
}

void TabPanel::UI_Show(bool show) {
  OS_TabPanel::UI_Show(show);
  if (show && IsFrontmost()) Touch();
}

bool TabPanel::UI_AreAllParentsVisible() const { return OS_TabPanel::UI_AreAllParentsVisible() && IsFrontmost(); }

kivui::skervin::SupplierInterface* TabPanel::UI_GetDrawSupplier() { return mWorkspace->GetDrawSupplier(); }

void TabPanel::UI_FocusChanged() {
  OS_TabPanel::UI_FocusChanged();
  if (UI_HasKeyboardFocus(false)) {
    Touch();
    mWorkspace->TabPanelGainedFocus(this);
  }
}

bool TabPanel::UI_DoMouseEvent(kivui::ui::UI_Node*, const kivui::ui::MouseEvent& event) {
  // Only a press that moves the focus here is consumed; anything else goes on to the toolkit.
  if (event.IsAction(1) && UI_WantsKeyboardFocus() && mWorkspace->GetFocusedTabPanel() != this) {
    mWorkspace->SetFocusedTabPanel(this);
    return true;
  }
  return false;
}

bool TabPanel::UI_DoMouseActivate() {
  if (UI_WantsKeyboardFocus()) mWorkspace->SetFocusedTabPanel(this);
  return true;
}

}  // namespace kivworkspace::workspace
