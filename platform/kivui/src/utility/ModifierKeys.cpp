/*
 * Turns the current state of the modifier keys into flags; GetKeyState is negative while a key is
 * down, because its high bit is set.
 */
#include <kivui/utility/ModifierKeys.h>

#include <win/Input.h>

namespace kivui::utility {

kivcore::utility::Flags<unsigned char> GetCurrentModKeys() {
  kivcore::utility::Flags<unsigned char> flags;
  flags.Set(kModShift, win::GetKeyState(win::VK_SHIFT) < 0);
  flags.Set(kModControl, win::GetKeyState(win::VK_CONTROL) < 0);
  flags.Set(kModAlt, win::GetKeyState(win::VK_MENU) < 0);
  flags.Set(kModWindows, win::GetKeyState(win::VK_LWIN) < 0);
  return flags;
}

}  // namespace kivui::utility
