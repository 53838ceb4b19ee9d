#pragma once
// A position a dragged splitter may snap to: a frame's preferred size, a related splitter's line,
// or an offset from a perpendicular splitter's edge.
#include <kivcore/geom/RectT.h>

namespace kivworkspace::workspace {

class Frame;
class Splitter;

struct SnapPoint {
  Splitter* dragged = nullptr;
  long offset = 0;
  Splitter* target = nullptr;
  Frame* frame = nullptr;
  // The offset is measured from the left or top of the reference rectangle when true, from its
  // right or bottom when false.
  bool fromStart = true;

  // Moves the matching coordinate of p onto this position when it lies nearer than the snap
  // distance; true when it did.
  bool Snap(kivcore::geom::PointT<long>& p) const;
};

}  // namespace kivworkspace::workspace
