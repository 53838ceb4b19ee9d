#pragma once
// A node with a platform window of its own.
#include <kivcore/utility/Flags.h>
#include <kivui/ui/OS_Event.h>
#include <kivui/ui/UI_Window.h>

namespace kivui::ui {

class OS_Window : public UI_Window {
 public:
  OS_Window() = default;

  OS_Window* UI_GetOSWindow() const override { return const_cast<OS_Window*>(this); }
  // Paints the window's node tree into its image when anything is marked (flags: UI_UpdateNow).
  void PaintNow(kivcore::utility::Flags<unsigned long> flags);
};

}  // namespace kivui::ui
