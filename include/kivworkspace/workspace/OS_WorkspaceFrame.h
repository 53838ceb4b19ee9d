#pragma once
// The platform side of a frame: a child window of its top-level window.
#include <kivcore/geom/RectT.h>
#include <kivui/ui/OS_Window.h>

namespace kivworkspace::workspace {

class LayoutManager;
class OS_TopLevelWindow;

class OS_WorkspaceFrame : public kivui::ui::OS_Window {
 public:
  OS_WorkspaceFrame(OS_TopLevelWindow* window, LayoutManager* manager, const kivcore::geom::RectT<long>& rect);
  ~OS_WorkspaceFrame() override;

 protected:
  LayoutManager* mOSLayoutManager;
};

}  // namespace kivworkspace::workspace
