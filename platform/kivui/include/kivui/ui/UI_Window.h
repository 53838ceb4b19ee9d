#pragma once
// The root of the nodes painted into one window.
#include <kivui/ui/UI_SubView.h>

namespace kivui::ui {

class UI_Window : public UI_SubView {};

}  // namespace kivui::ui
