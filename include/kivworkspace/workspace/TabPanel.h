/*
 * Gives a docked panel its stored name, ID, time stamp and lock flag, plus virtual hooks that a
 * concrete panel overrides. The public calls for snap sizes and saved state are non-virtual and
 * forward to private virtual functions, so callers have one fixed entry point while derived
 * classes supply the content. Workspace and frame are plain back pointers, and the frame pointer
 * can be replaced during the panel's life. Most hooks defined here do nothing or return a neutral
 * answer, so a simple panel overrides few of them.
 */
#pragma once
// The base class of every docked panel: identity, recency, focus, close policy, lock and its own
// saved state.
#include <vector>

#include <kivcore/geom/RectT.h>
#include <kivcore/proplist/PropList.h>
#include <kivcore/utility/Strings.h>
#include <kivui/utility/OS_Menu.h>
#include <kivworkspace/workspace/OS_TabPanel.h>
#include <kivworkspace/workspace/OS_Workspace.h>

namespace kivworkspace::workspace {

class Workspace;
class WorkspaceFrameBase;

class TabPanel : public OS_TabPanel {
 public:
  // How far each edge of the panel moves outward when its window zooms its content to a monitor.
  struct MegaZoomContentTrim {
    long left = 0;
    long top = 0;
    long right = 0;
    long bottom = 0;
  };

  // The frame must not be null: the panel starts at its tab-panel rectangle.
  TabPanel(Workspace* workspace, WorkspaceFrameBase* frame, bool wantsKeyboardFocus, const kivcore::UTF8String& tabType,
           const kivcore::UTF16String& name, OS_Workspace::OSEventCallback callback = nullptr,
           bool createOSWindow = false);
  ~TabPanel() override;

  // Toolkit overrides.
  void UI_Show(bool show) override;
  bool UI_AreAllParentsVisible() const override;
  kivui::skervin::SupplierInterface* UI_GetDrawSupplier() override;
  bool UI_DoMouseEvent(kivui::ui::UI_Node* target, const kivui::ui::MouseEvent& event) override;
  bool UI_DoMouseActivate() override;
  bool UI_WantsKeyboardFocus() const override { return mWantsKeyboardFocus; }
  bool AllowFocusToAdvanceFromChildren() const override { return false; }

  // An override changes only what is displayed; GetName() is not virtual and still returns the
  // stored name.
  virtual kivcore::UTF16String GetDisplayName() const { return mName; }
  virtual bool HideWhenClosed() const;
  virtual bool ObliterateWhenClosed() const;
  virtual bool SaveStateWhenObliterated() const;
  virtual bool AllowClose() const { return true; }
  virtual void NotifyTopLevelWindowIsClosing() {}
  virtual void NotifyFrameIsClosing() {}
  virtual void Touch();
  virtual bool IsMultiPaned() const { return false; }
  virtual bool IsLockable() const { return false; }
  virtual bool GetLocked() const { return mLocked; }
  virtual void SetLocked(bool locked);
  // Goes through both virtual functions, so a panel that keeps its lock state elsewhere must
  // override GetLocked and SetLocked together, or the toggle reads one state and writes another.
  virtual void ToggleLock() { SetLocked(!GetLocked()); }
  virtual void HandleMultiPaneClick(const kivcore::geom::RectT<long>&) {}
  virtual void PopulateFlyoutMenu(kivui::utility::OS_Menu&) {}
  virtual bool DoFlyoutMenuCommand(unsigned long) { return false; }
  virtual MegaZoomContentTrim GetMegaZoomContentTrim() { return MegaZoomContentTrim(); }

  Workspace* GetWorkspace() const { return mWorkspace; }
  WorkspaceFrameBase* GetFrame() const { return mFrame; }
  // Changes the back pointer only; moving the panel in the window tree is a separate step for the
  // caller.
  void SetFrame(WorkspaceFrameBase* frame) { mFrame = frame; }
  unsigned long GetID() const { return mID; }
  kivcore::UTF8String GetTabType() const { return mTabType; }
  kivcore::UTF16String GetName() const { return mName; }
  void SetName(const kivcore::UTF16String& name);
  unsigned long GetTimeStamp() const { return mTimeStamp; }
  void SetTimeStamp(unsigned long stamp) { mTimeStamp = stamp; }
  // Asks the virtual function, so an override takes precedence over the constructor's flag.
  bool WantsFocus() const { return UI_WantsKeyboardFocus(); }
  bool IsFrontmost() const;
  bool IsFocused() const;

  // Applied by creators to a display name before they construct a panel; leaves it unchanged.
  static void TransformDisplayName(kivcore::UTF16String& name);

  void GetSnapSizes(std::vector<kivcore::geom::PointT<long>>& sizes) const { DoGetSnapSizes(sizes); }
  // With no override the list is left as it came, so such a panel adds no state of its own.
  void SaveStateData(kivcore::proplist::PropList* list) { DoSaveStateData(list); }
  void LoadStateData(kivcore::proplist::PropList* list) { DoLoadStateData(list); }

 protected:
  void UI_FocusChanged() override;

 private:
  virtual void DoGetSnapSizes(std::vector<kivcore::geom::PointT<long>>&) const {}
  virtual void DoSaveStateData(kivcore::proplist::PropList*) {}
  virtual void DoLoadStateData(kivcore::proplist::PropList*) {}

  unsigned long mID;
  // Workspace::FreshTabTimeStamp increments before returning, so a counter starting at 0 first
  // yields 1, which ranks above a panel still at 0.
  unsigned long mTimeStamp = 0;
  kivcore::UTF8String mTabType;
  bool mWantsKeyboardFocus;
  bool mLocked = false;
  // Not a counted reference: frames hold panels by intrusive_ptr, and counting back would form a
  // cycle that keeps both alive.
  WorkspaceFrameBase* mFrame;
  Workspace* mWorkspace;
  kivcore::UTF16String mName;
};

}  // namespace kivworkspace::workspace
