#include <kivworkspace/workspace/OS_WorkspaceFrame.h>

#include <kivworkspace/workspace/OS_TopLevelWindow.h>

namespace kivworkspace::workspace {

OS_WorkspaceFrame::OS_WorkspaceFrame(OS_TopLevelWindow* window, LayoutManager* manager,
                                     const kivcore::geom::RectT<long>& rect)
    : mOSLayoutManager(manager) {
  UI_SetNodeID("OS_WorkspaceFrame");
  UI_CreateWindow(u"Vostrahelm - Frame Window", window->GetPlatformWindow(false), rect, win::WS_CHILD | win::WS_VISIBLE,
                  0);
}

OS_WorkspaceFrame::~OS_WorkspaceFrame() = default;

}  // namespace kivworkspace::workspace
