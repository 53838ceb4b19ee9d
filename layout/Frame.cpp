/*
 * Answers the layout's size questions for one window by asking its host, and keeps a constraint
 * size with a stretchy flag per axis. SetConstraintSize derives both from the host's minimum and
 * snap sizes; AllowSnapping and the layout then read them, so they hold only as of the last call.
 */
#include <kivworkspace/workspace/Frame.h>

#include <cstdlib>

namespace kivworkspace::workspace {

using kivcore::geom::PointT;

Frame::Frame(LayoutManager* manager, FrameHostInterface* host) : LayoutManagerElement(manager), mHost(host) {}

Frame::~Frame() = default;

bool Frame::AllowSnapping(bool alongY, Frame* target) const {
  if (target == this) return true;
  if (DoGetIsStretchy(alongY)) return false;
  const kivcore::geom::RectT<long> local = mHost->GetFrameLocalRect();
  const long extent = alongY ? local.height : local.width;
  const PointT<long> minimum = GetMinimumSize();
  return extent == (alongY ? minimum.y : minimum.x) || extent == (alongY ? mConstraint.y : mConstraint.x);
}

void Frame::ClearConstraintSize() {
  mConstraint = PointT<long>(0, 0);
  mStretchyX = true;
  mStretchyY = true;
}

// A hidden frame stays at zero and stretchy. Otherwise an axis without a snap size falls back to
// the minimum and counts as stretchy: minimum (100, 80) with the snap size (250, 0) gives (250,
// 80), fixed in x and stretchy in y.
void Frame::SetConstraintSize(bool nearest) {
  ClearConstraintSize();
  if (!mHost->IsFrameShown()) return;
  const PointT<long> minimum = GetMinimumSize();
  PointT<long> c;
  if (nearest) {
    GetNearestSnapSize(c);
  } else {
    GetGreatestSnapSize(c);
  }
  if (c.x == 0) c.x = minimum.x;
  if (c.y == 0) c.y = minimum.y;
  mConstraint = c;
  mStretchyX = c.x == minimum.x;
  mStretchyY = c.y == minimum.y;
}

void Frame::GetGreatestSnapSize(PointT<long>& size) const {
  size = PointT<long>(0, 0);
  std::vector<PointT<long>> sizes;
  mHost->GetSnapSizes(sizes);
  for (const PointT<long>& s : sizes) {
    if (s.x > size.x) size.x = s.x;
    if (s.y > size.y) size.y = s.y;
  }
}

void Frame::GetNearestSnapSize(PointT<long>& size) const {
  size = PointT<long>(0, 0);
  std::vector<PointT<long>> sizes;
  mHost->GetSnapSizes(sizes);
  if (sizes.empty()) return;
  const kivcore::geom::RectT<long> local = mHost->GetFrameLocalRect();
  for (const PointT<long>& s : sizes) {
    // Zero means no snap size on that axis. At width 300, 350 beats 200 because 50 is less than
    // 100; on a tie the earlier entry stays.
    if (s.x != 0 && (size.x == 0 || std::labs(s.x - local.width) < std::labs(size.x - local.width))) size.x = s.x;
    if (s.y != 0 && (size.y == 0 || std::labs(s.y - local.height) < std::labs(size.y - local.height))) size.y = s.y;
  }
}

PointT<long> Frame::DoGetMinimumSize() const { return mHost->GetMinimumSize(); }

void Frame::DoGetSnapSizes(std::vector<PointT<long>>& sizes) const { mHost->GetSnapSizes(sizes); }

void Frame::DoGetConstraintSize(PointT<long>& size) const { size = mConstraint; }

bool Frame::DoGetIsStretchy(bool alongY) const { return alongY ? mStretchyY : mStretchyX; }

}  // namespace kivworkspace::workspace
