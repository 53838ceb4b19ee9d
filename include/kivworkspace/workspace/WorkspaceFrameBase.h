#pragma once
// Every docked frame: a child window of its top-level window, the host of one leaf of the window's
// layout, and the keeper of the zones the layout last gave it.
#include <vector>

#include <boost/intrusive_ptr.hpp>

#include <kivcore/geom/RectT.h>
#include <kivui/skervin/Skervin.h>
#include <kivworkspace/workspace/Frame.h>
#include <kivworkspace/workspace/FrameHostInterface.h>
#include <kivworkspace/workspace/FrameZones.h>
#include <kivworkspace/workspace/OS_WorkspaceFrame.h>
#include <kivworkspace/workspace/TabData.h>

namespace kivworkspace::workspace {

class TabPanel;
class TopLevelWindow;
class Workspace;

class WorkspaceFrameBase : public FrameHostInterface, public OS_WorkspaceFrame {
 public:
  WorkspaceFrameBase(TopLevelWindow* window, const kivcore::geom::RectT<long>& rect);
  ~WorkspaceFrameBase() override;

  // Host interface: showing and hiding are the frame window's own.
  void ShowFrame(bool show) override { UI_Show(show); }
  bool IsFrameShown() const override { return UI_IsShown(); }

  virtual kivcore::geom::RectT<long> GetTabPanelRect() const = 0;
  virtual void TabPanelNameChanged(const TabPanel&) {}
  virtual unsigned long GetTabCount() const = 0;
  virtual unsigned long GetFrontTabIndex() const = 0;
  virtual TabPanel* GetTabPanel(unsigned long index) const = 0;
  virtual boost::intrusive_ptr<TabPanel> DetachTabPanel(unsigned long index) = 0;
  virtual TabPanel* GetFrontTabPanel() const = 0;
  virtual bool TabsAreReorderable() const = 0;

  // Between a tab panel's size and the frame's size, through the edge widths. The window, the
  // tab dragger and mega zoom size windows around panels with them.
  virtual void ConvertTabToFrameSize(kivcore::geom::PointT<long>& size) const;
  virtual void ConvertFrameToTabSize(kivcore::geom::PointT<long>& size) const;

  Frame* GetLMFrame() { return &mLMFrame; }
  const Frame* GetLMFrame() const { return &mLMFrame; }
  TopLevelWindow* GetTopLevelWindow() const { return mWindow; }
  Workspace* GetWorkspace() const { return mWorkspace; }
  kivcore::geom::RectT<long> GetFrameZoneRect(unsigned long index) const { return mZones[index]; }
  kivcore::geom::RectT<long> GetFrameRect() const { return mZones[4]; }
  kivcore::geom::RectT<long> GetTabContentRect() const { return mZones[5]; }

  void UI_SetParent(kivui::ui::UI_Container* parent) override;
  kivui::skervin::SupplierInterface* UI_GetDrawSupplier() override;

 protected:
  virtual void DrawBorders(kivui::skervin::Skervin* skervin) const;
  // Stores the zones shifted so that zone 5 starts at (0, 0).
  void SetZoneRects(const FrameZones& zones);
  const FrameZones& GetZones() const { return mZones; }

 private:
  FrameZones mZones;
  Workspace* mWorkspace;
  TopLevelWindow* mWindow;
  Frame mLMFrame;
};

}  // namespace kivworkspace::workspace
