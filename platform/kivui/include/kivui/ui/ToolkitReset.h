#pragma once
// Puts every process-wide piece of the toolkit back to its starting state (tests): the node
// manager, the theme, the popup-menu script, the displayed cursor and the application instance.
// Windows that still exist are not touched.

namespace kivui::ui {

void ResetToolkit();

}  // namespace kivui::ui
