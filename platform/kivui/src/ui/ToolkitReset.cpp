/*
 * Returns the toolkit's shared state to its start: the node manager goes first, then theme, popup
 * menus, cursor and app instance.
 */
#include <kivui/ui/ToolkitReset.h>

#include <kivui/ui/OS_Window.h>
#include <kivui/ui/PopupMenu.h>
#include <kivui/ui/Theme.h>
#include <kivui/ui/UI_NodeManager.h>
#include <kivui/utility/ResourceManager.h>

namespace kivui::ui {

void ResetToolkit() {
  UI_NodeManager::Reset();
  Theme::Reset();
  ResetPopupMenus();
  utility::SetDisplayedCursor(utility::kCursorArrow);
  OS_Window::ResetAppInstance();
}

}  // namespace kivui::ui
