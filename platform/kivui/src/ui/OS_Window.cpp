#include <kivui/ui/OS_Window.h>

namespace kivui::ui {

void OS_Window::PaintNow(kivcore::utility::Flags<unsigned long>) {}

}  // namespace kivui::ui
