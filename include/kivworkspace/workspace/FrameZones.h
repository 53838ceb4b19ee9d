#pragma once
// A frame's rectangle cut into four edge strips and the inner rectangle, as a frame window
// receives it from the layout: 0 left, 1 top, 2 right, 3 bottom strip, 4 inner, 5 whole.
#include <kivcore/geom/RectT.h>

namespace kivworkspace::workspace {

class FrameZones {
 public:
  static constexpr int kZoneCount = 6;
  static constexpr int kEdgeCount = 4;

  FrameZones() = default;

  static bool IsBorder(int index) { return index < kEdgeCount; }

  // Zone indices run from 0 to 5; callers keep to that range.
  const kivcore::geom::RectT<long>& operator[](int index) const { return mZones[index]; }
  kivcore::geom::RectT<long>& operator[](int index) { return mZones[index]; }

  long EdgeSize(int index) const { return index >= 0 && index < kEdgeCount ? mEdges[index] : 0; }
  void SetEdgeSize(int index, long value) {
    if (index >= 0 && index < kEdgeCount) mEdges[index] = value;
  }

  // Compares the six zones; the edge widths are not compared.
  bool operator==(const FrameZones& other) const;
  bool operator!=(const FrameZones& other) const { return !(*this == other); }

 private:
  kivcore::geom::RectT<long> mZones[kZoneCount];
  long mEdges[kEdgeCount] = {0, 0, 0, 0};
};

}  // namespace kivworkspace::workspace
