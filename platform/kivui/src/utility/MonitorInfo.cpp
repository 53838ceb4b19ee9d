/*
 * Finds the monitor that a rectangle or point belongs to and fits rectangles onto it, using the
 * list that OS_MonitorInfo::Update fills. Lookups go through MonitorIndexFor, whose -1 for an
 * empty list GetMonitorRect then refuses.
 */
#include <kivui/utility/MonitorInfo.h>

#include <algorithm>
#include <string>

#include <kivcore/proplist/PropList.h>

namespace kivui::utility {
namespace {

// Squared distance from the point to the rectangle (0 inside).
long long DistanceSquared(const RectT<long>& r, const PointT<long>& p) {
  // Right and bottom edges are exclusive, hence the + 1: for a range from 0 to 100, x = 99 is 0
  // away, 100 is 1 and -5 is 5.
  const long long dx = p.x < r.x ? r.x - p.x : (p.x >= r.Right() ? p.x - r.Right() + 1 : 0);
  const long long dy = p.y < r.y ? r.y - p.y : (p.y >= r.Bottom() ? p.y - r.Bottom() + 1 : 0);
  return dx * dx + dy * dy;
}

}  // namespace

bool MonitorInfo::GetMonitorRect(long index, RectT<long>& rect, bool workArea) const {
  if (index < 0 || index >= GetMonitorCount()) return false;
  rect = workArea ? mMonitors[index].workArea : mMonitors[index].rect;
  return true;
}

long MonitorInfo::MonitorIndexFor(const RectT<long>& r) const {
  long best = -1;
  long long bestArea = 0;
  for (long i = 0; i < GetMonitorCount(); ++i) {
    const RectT<long> overlap = mMonitors[i].rect.Intersection(r);
    // Widened before multiplying, since long has 32 bits on Windows. On equal areas the lower
    // index wins.
    const long long area = static_cast<long long>(overlap.width) * overlap.height;
    if (area > bestArea) {
      bestArea = area;
      best = i;
    }
  }
  if (best >= 0) return best;
  // Nothing overlaps, so the monitor nearest to the centre is taken.
  const PointT<long> centre = r.Center();
  long long bestDistance = 0;
  for (long i = 0; i < GetMonitorCount(); ++i) {
    const long long d = DistanceSquared(mMonitors[i].rect, centre);
    if (best < 0 || d < bestDistance) {
      best = i;
      bestDistance = d;
    }
  }
  return best;
}

RectT<long> MonitorInfo::GetMonitorRectFromRect(const RectT<long>& r, bool workArea) const {
  RectT<long> out;
  // Without monitors this fails and the default rectangle is returned.
  GetMonitorRect(MonitorIndexFor(r), out, workArea);
  return out;
}

RectT<long> MonitorInfo::GetMonitorRectFromPoint(const PointT<long>& p, bool workArea) const {
  // One pixel in size, because an empty rectangle would overlap nothing.
  return GetMonitorRectFromRect(RectT<long>(p.x, p.y, 1, 1), workArea);
}

void MonitorInfo::EnsureRectIsVisible(RectT<long>& r, bool wholeMonitor) const {
  RectT<long> area;
  if (!GetMonitorRect(MonitorIndexFor(r), area, !wholeMonitor)) return;
  // Shrinking comes first, as std::clamp needs an upper bound not below the lower one. In an area
  // from 0 to 1000, a width of 300 at x = 900 moves to 700.
  r.width = std::min(r.width, area.width);
  r.height = std::min(r.height, area.height);
  r.x = std::clamp(r.x, area.x, area.Right() - r.width);
  r.y = std::clamp(r.y, area.y, area.Bottom() - r.height);
}

void MonitorInfo::SaveToPropList(kivcore::proplist::PropList& list) const {
  list.SetValue("Count", GetMonitorCount());
  for (long i = 0; i < GetMonitorCount(); ++i) {
    const auto asList = [](const RectT<long>& r) { return kivcore::proplist::PropList::LongList{r.x, r.y, r.width, r.height}; };
    list.SetValue("Monitor-" + std::to_string(i), asList(mMonitors[i].rect));
    list.SetValue("WorkArea-" + std::to_string(i), asList(mMonitors[i].workArea));
  }
}

}  // namespace kivui::utility
