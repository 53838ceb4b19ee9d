#pragma once
// The modifier keys as the toolkit's flags.
#include <kivcore/utility/Flags.h>

namespace kivui::utility {

enum ModifierKey : unsigned char {
  kModAlt = 0x01,
  kModWindows = 0x02,
  kModControl = 0x04,  // suppresses docking while a tab is dragged
  kModCapsLock = 0x08,
  kModShift = 0x10,  // inverts splitter snapping while held
};

// The modifiers held now, from the desktop's key state.
kivcore::utility::Flags<unsigned char> GetCurrentModKeys();

}  // namespace kivui::utility
