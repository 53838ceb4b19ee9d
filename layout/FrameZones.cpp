/*
 * Compares two zone sets rectangle by rectangle, stopping at the first pair that differs.
 */
#include <kivworkspace/workspace/FrameZones.h>

namespace kivworkspace::workspace {

bool FrameZones::operator==(const FrameZones& other) const {
  for (int i = 0; i < kZoneCount; ++i) {
    if (mZones[i] != other.mZones[i]) return false;
  }
  return true;
}

}  // namespace kivworkspace::workspace
