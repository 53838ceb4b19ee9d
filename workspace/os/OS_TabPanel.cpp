/*
 * Gives a tab panel its native side: on request, the constructor creates a child window inside the
 * frame's window; otherwise it creates none.
 */
#include <kivworkspace/workspace/OS_TabPanel.h>

#include <kivworkspace/workspace/OS_WorkspaceFrame.h>

namespace kivworkspace::workspace {

OS_TabPanel::OS_TabPanel(OS_WorkspaceFrame* frame, const kivcore::geom::RectT<long>& rect, bool createWindow) {
  UI_SetNodeID("OS_TabPanel");
  if (createWindow)
    UI_CreateWindow(u"Vostrahelm - TabPanel Window", frame->GetPlatformWindow(false), rect, win::WS_CHILD, 0);
}

OS_TabPanel::~OS_TabPanel() = default;

}  // namespace kivworkspace::workspace
