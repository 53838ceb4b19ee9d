#pragma once
// The root of the docking user interface: its children are the top-level windows. It owns the tab
// creators, the one active drag tracker, the cached images and the drawing and monitor services,
// and it is where the host's hooks live.
#include <list>
#include <map>
#include <memory>
#include <vector>

#include <boost/function.hpp>
#include <boost/intrusive_ptr.hpp>
#include <boost/shared_ptr.hpp>

#include <kivcore/threads/RecursiveMutex.h>
#include <kivcore/utility/ScopedPtr.h>
#include <kivcore/utility/Strings.h>
#include <kivui/skervin/Handles.h>
#include <kivui/skervin/SupplierInterface.h>
#include <kivui/ui/UI_NodeManager.h>
#include <kivui/utility/MonitorInfo.h>
#include <kivui/utility/ResourceManager.h>
#include <kivworkspace/workspace/CallbackList.h>
#include <kivworkspace/workspace/LayoutManager.h>
#include <kivworkspace/workspace/OS_Workspace.h>

namespace kivworkspace::workspace {

class TabCreator;
class TabPanel;
class TopLevelWindow;
class Tracker;
class WorkspaceFrame;

class Workspace : public OS_Workspace {
 public:
  enum WorkspaceImage { kCloseBoxImage = 0, kGripperImage = 1, kDownArrowImage = 2 };

  // Raises the layout-disable counter for a scope; the last one to end lays every window out again.
  class ScopedLayoutDisable {
   public:
    explicit ScopedLayoutDisable(Workspace* workspace);
    ~ScopedLayoutDisable();
    ScopedLayoutDisable(const ScopedLayoutDisable&) = delete;
    ScopedLayoutDisable& operator=(const ScopedLayoutDisable&) = delete;

   private:
    Workspace* mWorkspace;
  };

  // The scope of one splitter drag: the toolkit hears of a user resize, the host of the drag.
  class NotifySplitterDragBeginAndEnd {
   public:
    NotifySplitterDragBeginAndEnd(Workspace* workspace, TopLevelWindow* window);
    virtual ~NotifySplitterDragBeginAndEnd();
    NotifySplitterDragBeginAndEnd(const NotifySplitterDragBeginAndEnd&) = delete;
    NotifySplitterDragBeginAndEnd& operator=(const NotifySplitterDragBeginAndEnd&) = delete;

   private:
    Workspace* mWorkspace;
    TopLevelWindow* mWindow;
    kivui::ui::UI_NodeManager::NotifyUserResizing mResizing;
  };

  // What is kept of a closed floating window; defined with the workspace definition code.
  class WindowReanimateData;

  explicit Workspace(bool splitterSnapping = true);
  ~Workspace() override;

  bool ChildRequestRemove(const boost::intrusive_ptr<kivui::ui::UI_Node>& node) override;

  void CreateMainTopLevelWindow(OSEventCallback callback) override;
  OS_Tracker* GetTracker() const override;
  void ReleaseTracker(bool cancel) override;

  virtual void MakeWindowPermanent(boost::intrusive_ptr<TopLevelWindow> window);
  virtual boost::intrusive_ptr<TopLevelWindow> AddTopLevelWindow(bool interim, const kivcore::geom::RectT<long>* rect);
  virtual boost::intrusive_ptr<TopLevelWindow> CreateTopLevelWindow(bool interim,
                                                                    const kivcore::geom::RectT<long>* rect);
  virtual void DoWorkspaceCmdNew() {}
  virtual void DoWorkspaceCmdDelete() {}
  virtual void DoWorkspaceCmdReset() {}
  virtual void RemoveWindow(TopLevelWindow* window, bool keepData);
  virtual void NewTabInFocused(const kivcore::UTF8String& tabType);
  virtual boost::intrusive_ptr<WorkspaceFrame> NewFrameInFocused(const kivcore::UTF8String& tabType,
                                                                 LayoutManager::InsertionType side);
  virtual short GetTabMinWidth() const { return 35; }
  virtual bool RemoveTab(WorkspaceFrame* frame, long index, bool keepRecord, bool applyClosePolicy);
  virtual bool RemoveTab(WorkspaceFrame* frame, TabPanel* panel, bool keepRecord, bool applyClosePolicy);
  virtual void ResetDisplaySettings();

  // Hooks for the host; empty here.
  virtual void NotifyObliterating(TabPanel*) {}
  virtual void NotifyPreOrphaning(TabPanel*) {}
  virtual void NotifyOrphaning(TabPanel*) {}
  virtual void NotifyRestoreWorkspaceBegin() {}
  virtual void NotifyRestoreWorkspaceEnd() {}
  virtual void NotifyTabDragBegin(TabPanel*) {}
  virtual void NotifyTabDragEnd(TabPanel*) {}
  virtual void NotifySplitterDragBegin(TopLevelWindow*) {}
  virtual void NotifySplitterDragEnd(TopLevelWindow*) {}
  virtual void NotifyTopLevelUserResizeBegin(TopLevelWindow*, bool) {}
  virtual void NotifyTopLevelUserResizeEnd(TopLevelWindow*, bool) {}

  // Tab creators. The workspace owns what it registers; a second creator for a registered type is
  // ignored and stays its caller's.
  void RegisterTabCreator(TabCreator* creator);
  void UnregisterTabCreator(const kivcore::UTF8String& tabType);
  const TabCreator* FindCreator(const kivcore::UTF8String& tabType) const;
  bool TabTypeHidesWhenClosed(const kivcore::UTF8String& tabType) const;
  bool TabTypeObliteratesWhenClosed(const kivcore::UTF8String& tabType) const;
  bool TabTypeSavesStateWhenObliterated(const kivcore::UTF8String& tabType) const;

  // Windows.
  TopLevelWindow* GetMainTopLevelWindow() const;
  void ReLayoutTopLevelWindows();
  void InvalidateTopLevelWindows();
  void UpdateNowTopLevelWindows(kivcore::utility::Flags<unsigned long> flags);
  TabPanel* GetTabPanelFromPos(const kivcore::geom::PointT<long>& global) const;

  // Focus and time stamps.
  TabPanel* GetFocusedTabPanel() const;
  void SetFocusedTabPanel(TabPanel* panel);
  void TabPanelGainedFocus(TabPanel* panel) { OnTabPanelGainedFocus(panel); }
  TabPanel* GetLastTouchedTabPanel() const;
  unsigned long NewUniqueID() { return mUniqueID++; }
  unsigned long FreshTabTimeStamp() { return ++mFreshTabTimeStamp; }
  void SetFreshTabTimeStamp(unsigned long stamp) { mFreshTabTimeStamp = stamp; }

  // Layout switches.
  bool GetLayoutEnabled() const { return mLayoutDisableCount == 0; }
  void SetLayoutEnabled(bool enabled) { enabled ? --mLayoutDisableCount : ++mLayoutDisableCount; }
  bool GetSplitterSnappingEnabled() const { return mSplitterSnapping; }
  void SetSplitterSnappingEnabled(bool enabled) { mSplitterSnapping = enabled; }
  bool GetCreateTabPanelAssertionMode() const { return mCreateTabPanelAssertionMode != 0; }
  void SetCreateTabPanelAssertionMode(bool on) { on ? ++mCreateTabPanelAssertionMode : --mCreateTabPanelAssertionMode; }

  // Closing every panel of every window, before the workspace goes.
  void RemoveTabPanels();
  void DestroyTabPanels();
  void ClearRemovedWindowData();

  // Images, resources and display.
  kivui::utility::ResourceManager& GetResourceManager() const;
  const kivui::skervin::FileImageP& GetImage(WorkspaceImage which);
  kivui::skervin::SupplierInterface* GetDrawSupplier() { return mDrawSupplier.get(); }
  const kivui::skervin::SupplierInterface* GetDrawSupplier() const { return mDrawSupplier.get(); }
  kivui::utility::MonitorInfo* KIV_GetMonitorInfo() const { return mMonitorInfo.get(); }

  static bool GetDragTabSoundFeedbackEnabled();
  static void SetDragTabSoundFeedbackEnabled(bool enabled);

 protected:
  void HandleUserResize(bool begin, kivui::ui::UI_Node* node, bool flag);
  // Makes the tracker the active one: stored first, then the previous one is deleted.
  void AcquireTracker(Tracker* tracker);
  // Whether a floating window removed now is recorded for reanimation.
  bool GetKeepRemovedWindowData() const { return mKeepRemovedWindowData; }

 private:
  virtual void OnTopLevelWindowActivated(TopLevelWindow*) {}
  virtual void OnTabPanelGainedFocus(TabPanel*) {}

  using CreatorMap = std::map<kivcore::UTF8String, TabCreator*>;

  // A copy of the child windows: closing their panels may remove some meanwhile.
  std::vector<boost::intrusive_ptr<TopLevelWindow>> Windows() const;

  kivcore::utility::ScopedPtr<Tracker> mTracker;
  unsigned long mFreshTabTimeStamp = 0;
  unsigned long mUniqueID = 0;
  int mCreateTabPanelAssertionMode = 0;
  CreatorMap mCreators;
  bool mSplitterSnapping;
  bool mFocusChangeInProgress = false;
  int mLayoutDisableCount = 0;
  kivcore::utility::ScopedPtr<kivui::skervin::SupplierInterface> mDrawSupplier;
  kivcore::utility::ScopedPtr<kivui::utility::MonitorInfo> mMonitorInfo;
  kivcore::utility::ScopedPtr<kivui::skervin::FileImageP> mImages[3];
  std::unique_ptr<CallbackList<void()>> mThemeChanged;
  std::unique_ptr<CallbackList<void(bool, kivui::ui::UI_Node*, bool)>> mUserResize;
  std::list<boost::intrusive_ptr<WindowReanimateData>> mRemovedWindows;
  bool mKeepRemovedWindowData = true;
  std::unique_ptr<kivcore::threads::RecursiveMutex> mMutex;
  kivcore::utility::ScopedPtr<kivui::utility::ResourceManager> mResourceManager;
};

}  // namespace kivworkspace::workspace
