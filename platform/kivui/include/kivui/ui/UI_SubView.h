#pragma once
// A plain view: a container that groups child nodes in a rectangle of their parent.
#include <kivui/ui/UI_Container.h>

namespace kivui::ui {

class UI_SubView : public UI_Container {};

}  // namespace kivui::ui
