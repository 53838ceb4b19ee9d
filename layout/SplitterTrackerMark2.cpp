/*
 * Drags a group of splitters together with the pointer. The constructor makes one record per
 * splitter; Begin must follow, filling each record with the limits of its line and its snap
 * points; each Track call then moves the splitters in record order and lays out their children.
 * The first splitter to snap on an axis fixes the coordinate for those after it in the same step.
 * The splitters and the manager are borrowed, while the snap points belong to the tracker until
 * its destructor.
 */
#include <kivworkspace/workspace/SplitterTrackerMark2.h>

#include <algorithm>
#include <atomic>

#include <kivworkspace/workspace/Frame.h>
#include <kivworkspace/workspace/FrameDataProxy.h>
#include <kivworkspace/workspace/SnapPoint.h>
#include <kivworkspace/workspace/Splitter.h>

namespace kivworkspace::workspace {

using kivcore::geom::PointT;
using kivcore::geom::RectT;

namespace {
// One process-wide distance, read by SnapPoint::Snap at each test, so a change also reaches a drag
// in progress.
std::atomic<int> gSnapDistance{SplitterTrackerMark2::kDefaultSnapDistance};
}  // namespace

LayoutManager::Tracker::~Tracker() = default;

void SplitterTrackerMark2::SetSnapDistance(int distance) { gSnapDistance = distance; }

int SplitterTrackerMark2::GetSnapDistance() { return gSnapDistance; }

SplitterTrackerMark2::SplitterTrackerMark2(LayoutManager* manager, const std::vector<Splitter*>& splitters)
    : mTabMinWidth(manager->GetTabMinWidth()), mTabMinHeight(manager->GetTabMinHeight()), mManager(manager) {
  mRecords.reserve(splitters.size());
  for (Splitter* s : splitters) {
    DragRecord record;
    record.splitter = s;
    record.startPlacement = s->GetPlacement();
    mRecords.push_back(record);
  }
}

SplitterTrackerMark2::~SplitterTrackerMark2() {
  // Every snap point sits in exactly one of the two axis lists.
  for (DragRecord& record : mRecords) {
    // The side lists can hold the same pointers again, so deleting through them too would free
    // points twice.
    for (SnapPoint* p : record.snapX) delete p;
    for (SnapPoint* p : record.snapY) delete p;
  }
}

// Run this once per tracker: counts and lists grow and are not cleared. For each record
// PrepareRecord comes first, since GatherSnapPoints passes on the exclusions it collected.
void SplitterTrackerMark2::Begin(const PointT<long>& point) {
  mStartPoint = point;
  mLastPoint = point;
  for (DragRecord& record : mRecords) {
    record.splitter->SetConstrained(true);
    PrepareRecord(record);
    GatherSnapPoints(record);
  }
}

void SplitterTrackerMark2::AddSnapPoint(DragRecord& record, SnapPoint* point, bool leftOrTop) {
  (record.splitter->IsVertical() ? record.snapX : record.snapY).push_back(point);
  (leftOrTop ? record.fromLeftOrTop : record.fromRightOrBottom).push_back(point);
}

void SplitterTrackerMark2::PrepareRecord(DragRecord& record) {
  Splitter* s = record.splitter;
  const bool alongY = !s->IsVertical();
  const RectT<long>& location = s->GetLocation();
  record.lowerLimit = s->AxisOrigin(location);
  record.upperLimit = s->AxisOrigin(location) + s->AxisExtent(location);
  if (s->IsLeftOrTopSubtreeVisible()) CollectDependents(record, s->GetLeftOrTop(), true);
  if (s->IsRightOrBottomSubtreeVisible()) CollectDependents(record, s->GetRightOrBottom(), false);
  if (s->GetLeftOrTop() != nullptr && !s->GetLeftOrTop()->IsStretchy(alongY)) {
    AddFrameSnapPoints(record, record.nearestLeftOrTopFrame, true);
  }
  if (s->GetRightOrBottom() != nullptr && !s->GetRightOrBottom()->IsStretchy(alongY)) {
    AddFrameSnapPoints(record, record.nearestRightOrBottomFrame, false);
  }
  // The counts are final only after both CollectDependents calls. Each side keeps room for one tab
  // minimum per counted parallel splitter plus one: from 0 to 1000, with minimum 40, two on the
  // left and none on the right, the limits become 120 and 960.
  const long m = s->IsVertical() ? mTabMinWidth : mTabMinHeight;
  record.lowerLimit += m * (record.leftOrTopCount + 1);
  record.upperLimit -= m * (record.rightOrBottomCount + 1);
}

// Walks one side of the dragged splitter. Visible perpendicular splitters end the walk, visible
// parallel ones are counted and then entered unless stretchy, and hidden ones are entered under
// the same condition but not counted.
void SplitterTrackerMark2::CollectDependents(DragRecord& record, LayoutManagerElement* node, bool leftOrTop) {
  Splitter* dragged = record.splitter;
  const bool vertical = dragged->IsVertical();
  const bool alongY = !vertical;
  if (auto* n = dynamic_cast<Splitter*>(node)) {
    if (n->IsVisible() && n->IsVertical() != vertical) {
      // A perpendicular splitter held at a size: its far edge is a snap position.
      if (n->IsStretchy(alongY)) return;
      PointT<long> c;
      n->GetConstraintSize(c);
      if (c == PointT<long>(0, 0)) return;
      const long offset = vertical ? c.x : c.y;
      if (offset == 0) return;
      // The offset is nonzero here, so Snap measures from the edge of n: at x 0 with a held width
      // of 200, a left side snaps at 200.
      AddSnapPoint(record, new SnapPoint{dragged, offset, n, nullptr, leftOrTop}, leftOrTop);
      return;
    }
    if (n->IsVisible()) {
      record.excluded.push_back(n);
      Splitter*& nearest = leftOrTop ? record.nearestLeftOrTopSplitter : record.nearestRightOrBottomSplitter;
      ++(leftOrTop ? record.leftOrTopCount : record.rightOrBottomCount);
      // Nearest means closest to the dragged line: of lines at 150 and 300 on the left, 300 wins;
      // on the right, 150 would.
      if (nearest == nullptr || (leftOrTop ? n->GetPixelPlacement() > nearest->GetPixelPlacement()
                                           : n->GetPixelPlacement() < nearest->GetPixelPlacement())) {
        nearest = n;
      }
    }
    if (n->IsStretchy(alongY)) return;
    if (n->IsLeftOrTopSubtreeVisible()) CollectDependents(record, n->GetLeftOrTop(), leftOrTop);
    if (n->IsRightOrBottomSubtreeVisible()) CollectDependents(record, n->GetRightOrBottom(), leftOrTop);
    return;
  }
  if (auto* f = dynamic_cast<Frame*>(node)) {
    Frame*& nearest = leftOrTop ? record.nearestLeftOrTopFrame : record.nearestRightOrBottomFrame;
    if (nearest == nullptr) {
      nearest = f;
      return;
    }
    const RectT<long> current = nearest->GetFrameLocalRect();
    const RectT<long> candidate = f->GetFrameLocalRect();
    const long currentStart = vertical ? current.x : current.y;
    const long candidateStart = vertical ? candidate.x : candidate.y;
    if (leftOrTop ? currentStart < candidateStart : candidateStart < currentStart) nearest = f;
  }
  // A placeholder adds nothing.
}

void SplitterTrackerMark2::AddFrameSnapPoints(DragRecord& record, Frame* frame, bool leftOrTop) {
  if (frame == nullptr) return;
  std::vector<PointT<long>> sizes;
  frame->GetHostInterface()->GetSnapSizes(sizes);
  const bool vertical = record.splitter->IsVertical();
  for (const PointT<long>& size : sizes) {
    const long offset = vertical ? size.x : size.y;
    if (offset == 0) continue;
    AddSnapPoint(record, new SnapPoint{record.splitter, offset, nullptr, frame, leftOrTop}, leftOrTop);
  }
}

void SplitterTrackerMark2::GatherSnapPoints(DragRecord& record) {
  // Every dragged splitter is excluded, this one too, since their lines move during the drag.
  for (const DragRecord& r : mRecords) record.excluded.push_back(r.splitter);
  const Splitter* s = record.splitter;
  const RectT<long>& location = s->GetLocation();
  const long from = s->IsVertical() ? location.y : location.x;
  const long to = s->IsVertical() ? location.y + location.height : location.x + location.width;
  mManager->FindAdjacentSnapPoints(record.splitter, s->IsVertical(), from, to, record.excluded,
                                   s->IsVertical() ? record.snapX : record.snapY);
}

// An ignored step leaves mLastPoint alone, so a point skipped while layout was disabled can still
// be tracked later.
void SplitterTrackerMark2::Track(const PointT<long>& point) {
  // Like every layout operation, a step does nothing while layout is disabled, not even repaint.
  if (point == mLastPoint || !mManager->LayoutEnabled()) return;
  for (DragRecord& record : mRecords) {
    mManager->UpdateVisibility(record.splitter, false);
    record.splitter->SetConstrained(true);
  }
  bool snappedX = false;
  bool snappedY = false;
  PointT<long> snapPosition(0, 0);
  for (DragRecord& record : mRecords) MoveSplitter(record, point, snappedX, snappedY, snapPosition);
  mLastPoint = point;
  if (mManager->GetHostInterface() != nullptr) mManager->GetHostInterface()->UpdateNow();
}

void SplitterTrackerMark2::MoveSplitter(DragRecord& record, const PointT<long>& p, bool& snappedX, bool& snappedY,
                                        PointT<long>& snapPosition) {
  Splitter* s = record.splitter;
  const bool vertical = s->IsVertical();
  const bool snapping = mManager->SplitterSnappingEnabled();
  PointT<long> t = p;
  bool& snapped = vertical ? snappedX : snappedY;
  long& coordinate = vertical ? t.x : t.y;
  long& snapCoordinate = vertical ? snapPosition.x : snapPosition.y;
  const std::vector<SnapPoint*>& points = vertical ? record.snapX : record.snapY;
  if (snapped) {
    // An earlier splitter of this step snapped: follow it exactly.
    coordinate = snapCoordinate;
  } else {
    if (snapping) {
      // The first point in list order within reach wins, even if a later one is closer. Snap
      // writes to t, which coordinate refers to.
      for (const SnapPoint* sp : points) {
        snapped = sp->Snap(t);
        if (snapped) break;
      }
    }
    // Limits apply after snapping: with an upper limit of 960, a snap to 965 ends at 960, and that
    // value is what later splitters follow.
    if (coordinate >= record.upperLimit) {
      coordinate = record.upperLimit;
    } else if (coordinate <= record.lowerLimit) {
      coordinate = record.lowerLimit;
    }
    if (snapped) snapCoordinate = coordinate;
  }
  // Measured before the placement changes, since this shift is handed to the layout of the
  // children: a vertical line going from 300 to 320 gives (20, 0).
  const long d = coordinate - s->GetPixelPlacement();
  if (d == 0) return;
  s->SetPixelPlacement(coordinate);
  const bool alongY = !vertical;
  const bool keepLeftOrTop = !snapping || (s->GetLeftOrTop() != nullptr && s->GetLeftOrTop()->IsStretchy(alongY));
  const bool keepRightOrBottom =
      !snapping || (s->GetRightOrBottom() != nullptr && s->GetRightOrBottom()->IsStretchy(alongY));
  PointT<long> delta = vertical ? PointT<long>(d, 0) : PointT<long>(0, d);
  mManager->LayoutSplitterChildren(s, true, keepLeftOrTop, keepRightOrBottom, &delta);
}

// The line stays where the last step left it, and the constrained flag set by Begin is not cleared
// here.
void SplitterTrackerMark2::End() {}

}  // namespace kivworkspace::workspace
