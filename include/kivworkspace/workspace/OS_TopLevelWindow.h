#pragma once
// The platform side of a top-level window: attachment to the host's window or a floating window
// of our own, the window messages it handles itself, and its placement.
#include <kivcore/geom/RectT.h>
#include <kivcore/proplist/PropList.h>
#include <kivui/ui/OS_Window.h>
#include <kivworkspace/workspace/LayoutManagerHostInterface.h>

namespace kivworkspace::workspace {

class OS_Workspace;

class OS_TopLevelWindow : public LayoutManagerHostInterface, public kivui::ui::OS_Window {
 public:
  // The main window: attaches to the workspace's application window.
  explicit OS_TopLevelWindow(OS_Workspace* workspace);
  // A floating tool window owned by the owner's platform window.
  OS_TopLevelWindow(OS_Workspace* workspace, OS_TopLevelWindow* owner, const kivcore::geom::RectT<long>& rect);
  ~OS_TopLevelWindow() override;

  void SuspendRedraws(bool suspend) override { mRedrawSuspension += suspend ? 1 : -1; }
  void UpdateNow() override;

  void UI_HandleOSEvent(kivui::ui::OS_Event* event) override;

  // Placement as the sublist "ShowCmd", "MinPos", "MaxPos", "NormalPos".
  void SaveWindowStateData(kivcore::proplist::PropList& list) const;
  // False, with nothing applied, for a tool window or a missing or malformed placement.
  bool RestoreWindowStateData(const kivcore::proplist::PropList& list);
  // Maximised, restoring to the primary monitor less a 10-pixel margin.
  void ApplyDefaultWindowState();

  OS_Workspace* GetOSWorkspace() const { return mOSWorkspace; }

  // Raised while a caption change is forwarded to the thread's other windows.
  static int mNCActivateShield;

 private:
  long mRedrawSuspension = 0;
  OS_Workspace* mOSWorkspace;
};

}  // namespace kivworkspace::workspace
