#pragma once
// One window of the docking user interface: the main window or a floating one. It owns the
// layout of its frames and answers its layout manager as host.
#include <list>
#include <vector>

#include <boost/intrusive_ptr.hpp>

#include <kivcore/utility/ScopedPtr.h>
#include <kivcore/utility/Strings.h>
#include <kivworkspace/workspace/LayoutManager.h>
#include <kivworkspace/workspace/OS_TopLevelWindow.h>
#include <kivworkspace/workspace/OS_Workspace.h>

namespace kivworkspace::workspace {

class OS_WorkspaceFrame;
class TabPanel;
class Workspace;
class WorkspaceFrame;
class WorkspaceFrameBase;

class TopLevelWindow : public OS_TopLevelWindow {
 public:
  using PanelList = std::vector<boost::intrusive_ptr<TabPanel>>;
  using TypeList = std::vector<kivcore::UTF8String>;

  // The main window, around the workspace's application window.
  TopLevelWindow(Workspace* workspace, OS_Workspace::OSEventCallback callback);
  // A floating window owned by the main window; at (100, 100, 640, 480) without a rectangle.
  TopLevelWindow(Workspace* workspace, bool interim, const kivcore::geom::RectT<long>* rect,
                 OS_Workspace::OSEventCallback callback = nullptr);
  ~TopLevelWindow() override;

  // Host interface.
  bool GetSplitterSnappingEnabled() override;
  bool GetLayoutEnabled() override;
  long GetTabMinHeight() override;
  long GetTabMinWidth() override;

  virtual void MakePermanent();
  virtual void Activate(bool focus);

  // Frame factories; none adds the frame to the window.
  virtual boost::intrusive_ptr<WorkspaceFrame> CreateWorkspaceFrame(PanelList& panels);
  virtual boost::intrusive_ptr<WorkspaceFrame> CreateWorkspaceFrame(TypeList& tabTypes);
  virtual boost::intrusive_ptr<WorkspaceFrame> CreateWorkspaceFrame(boost::intrusive_ptr<TabPanel> panel);
  virtual boost::intrusive_ptr<WorkspaceFrame> CreateWorkspaceFrame(const kivcore::UTF8String& tabType);
  virtual boost::intrusive_ptr<WorkspaceFrame> CreateWorkspaceFrame();

  virtual void SetRootFrame(boost::intrusive_ptr<WorkspaceFrame> frame, bool show);
  // Null, with nothing left behind, when the type has no creator or the creator made nothing.
  virtual boost::intrusive_ptr<WorkspaceFrame> CreateRootFrame(const kivcore::UTF8String& tabType, bool show,
                                                               bool sizeToPanel);
  virtual boost::intrusive_ptr<WorkspaceFrame> CreateRootFrame(boost::intrusive_ptr<TabPanel> panel, bool show);
  virtual boost::intrusive_ptr<WorkspaceFrame> CreateRootFrame(TypeList& tabTypes, bool show);
  virtual boost::intrusive_ptr<WorkspaceFrame> CreateRootFrame(PanelList& panels, bool show);
  virtual WorkspaceFrame* GetRootFrame() const;
  virtual unsigned long GetFrameCount() const;
  virtual WorkspaceFrame* GetFrame(unsigned long index) const;
  virtual void AddTabbedFrame(WorkspaceFrameBase* relative, boost::intrusive_ptr<WorkspaceFrame> frame,
                              LayoutManager::InsertionType side);
  // Null, with nothing added, when the type has no creator or the creator made nothing.
  virtual boost::intrusive_ptr<WorkspaceFrame> AddTabbedFrame(WorkspaceFrameBase* relative,
                                                              const kivcore::UTF8String& tabType,
                                                              LayoutManager::InsertionType side);
  virtual boost::intrusive_ptr<WorkspaceFrame> AddTabbedFrame(WorkspaceFrameBase* relative, PanelList& panels,
                                                              TabPanel* front, LayoutManager::InsertionType side);
  virtual void RemoveFrame(boost::intrusive_ptr<OS_WorkspaceFrame> frame, bool keepHidden);
  virtual bool CanMegaZoom() const { return false; }

  void ResetRootFrame(Splitter* root, std::vector<boost::intrusive_ptr<WorkspaceFrame>>& frames, bool unused);
  WorkspaceFrame* GetFrameFromLMFrame(const Frame* frame) const;
  WorkspaceFrame* GetFrameFromPos(const kivcore::geom::PointT<long>& global) const;

  // Sizes the window so that its front panel lands exactly on the global rectangle.
  void SetToGlobalTabSize(const kivcore::geom::RectT<long>& globalPanelRect);

  void RemoveTabPanels(bool onlyObliterating);
  void DestroyTabPanels();
  TabPanel* GetLastTouchedTabPanel() const;

  bool CanReanimateFrame(const kivcore::UTF8String& tabType);
  bool CanReanimateFrame(const boost::intrusive_ptr<TabPanel>& panel);
  bool HasReanimatableFrames() const;
  bool ReanimateFrame(const kivcore::UTF8String& tabType);
  bool ReanimateFrame(const boost::intrusive_ptr<TabPanel>& panel);

  // Frames taken out of the layout that still hold hidden tabs.
  void AddHiddenFrame(boost::intrusive_ptr<WorkspaceFrame>& frame);
  std::list<boost::intrusive_ptr<WorkspaceFrame>>::const_iterator HiddenFramesBegin() const {
    return mHiddenFrames.begin();
  }
  std::list<boost::intrusive_ptr<WorkspaceFrame>>::const_iterator HiddenFramesEnd() const {
    return mHiddenFrames.end();
  }
  void DestroyHiddenFrames();

  bool IsInterim() const { return mInterim; }
  bool IsMain() const { return mMain; }
  bool AcceptsTabs() const { return mAcceptsTabs; }
  void SetAcceptsTabs(bool accepts) { mAcceptsTabs = accepts; }
  LayoutManager* GetLayoutManager() const { return mLayoutManager.get(); }
  Workspace* GetWorkspace() const { return mWorkspace; }

  // Toolkit overrides.
  bool UI_SupportsSkervin() const override { return true; }
  bool UI_WantsKeyboardFocus() const override { return true; }
  kivui::skervin::SupplierInterface* UI_GetDrawSupplier() override;
  void UI_SizeChanged(const kivcore::geom::RectT<float>& rect) override;
  // Keys go to a tracker that wants them; otherwise they move the focus as usual.
  bool UI_DoKeyboardEvent(kivui::ui::UI_Node* target, const kivui::ui::KeyboardEvent& event) override;

 private:
  void Init(OS_Workspace::OSEventCallback callback);
  void AppendAndAddFrame(WorkspaceFrameBase* relative, const boost::intrusive_ptr<WorkspaceFrame>& frame,
                         LayoutManager::InsertionType side, TabPanel* front = nullptr);
  // A copy: closing tabs may take frames out of the window meanwhile.
  std::vector<boost::intrusive_ptr<WorkspaceFrame>> FramesLastToFirst() const;
  void FinishReanimation(WorkspaceFrame* frame);

  bool mInterim;
  bool mMain;
  bool mAcceptsTabs = true;
  kivcore::utility::ScopedPtr<LayoutManager> mLayoutManager;
  Workspace* mWorkspace;
  std::list<boost::intrusive_ptr<WorkspaceFrame>> mHiddenFrames;
};

}  // namespace kivworkspace::workspace
