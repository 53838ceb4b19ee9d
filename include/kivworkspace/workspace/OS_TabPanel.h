#pragma once
// The platform side of a tab panel: an optional child window of its frame's window.
#include <kivcore/geom/RectT.h>
#include <kivui/ui/OS_Window.h>

namespace kivworkspace::workspace {

class OS_WorkspaceFrame;

class OS_TabPanel : public kivui::ui::OS_Window {
 public:
  OS_TabPanel(OS_WorkspaceFrame* frame, const kivcore::geom::RectT<long>& rect, bool createWindow);
  ~OS_TabPanel() override;
};

}  // namespace kivworkspace::workspace
