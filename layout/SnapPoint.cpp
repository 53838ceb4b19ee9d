/*
 * Turns one snap point into a coordinate on a single axis and moves the given point there when it
 * lies close enough, leaving it untouched otherwise.
 */
#include <kivworkspace/workspace/SnapPoint.h>

#include <cstdlib>

#include <kivworkspace/workspace/Frame.h>
#include <kivworkspace/workspace/Splitter.h>
#include <kivworkspace/workspace/SplitterTrackerMark2.h>

namespace kivworkspace::workspace {

bool SnapPoint::Snap(kivcore::geom::PointT<long>& p) const {
  long position = 0;
  long* coordinate = nullptr;
  if (target != nullptr) {
    const kivcore::geom::RectT<long>& t = target->GetLocation();
    if (offset == 0) {
      position = target->GetPixelPlacement();
      coordinate = target->IsVertical() ? &p.x : &p.y;
    } else if (target->IsVertical()) {
      position = fromStart ? t.y + offset : t.y + t.height - offset;
      coordinate = &p.y;
    } else {
      // With an offset the position runs along the target's own line, measured from its start or
      // back from its end: x 100, width 300 and offset 80 give 180 or 320.
      position = fromStart ? t.x + offset : t.x + t.width - offset;
      coordinate = &p.x;
    }
  } else {
    if (dragged == nullptr || frame == nullptr) return false;
    const LayoutManagerElement* side = fromStart ? dragged->GetLeftOrTop() : dragged->GetRightOrBottom();
    if (side == nullptr || !side->AllowSnapping(!dragged->IsVertical(), frame)) return false;
    const kivcore::geom::RectT<long> r = frame->GetFrameLocalRect();
    if (dragged->IsVertical()) {
      position = fromStart ? r.x + offset : r.x + r.width - offset;
      coordinate = &p.x;
    } else {
      position = fromStart ? r.y + offset : r.y + r.height - offset;
      coordinate = &p.y;
    }
  }
  // The comparison is strict, so a gap equal to the snap distance does not snap.
  if (std::labs(position - *coordinate) >= SplitterTrackerMark2::GetSnapDistance()) return false;
  *coordinate = position;
  return true;
}

}  // namespace kivworkspace::workspace
