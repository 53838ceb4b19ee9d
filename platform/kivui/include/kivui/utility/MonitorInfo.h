#pragma once
// The monitors of the desktop, primary first, with their work areas (the monitor less task bars).
#include <vector>

#include <kivcore/geom/RectT.h>

namespace kivcore::proplist {
class PropList;
}

namespace kivui::utility {

using kivcore::geom::PointT;
using kivcore::geom::RectT;

class MonitorInfo {
 public:
  struct Monitor {
    RectT<long> rect;
    RectT<long> workArea;
  };

  virtual ~MonitorInfo() = default;

  // Reads the monitors again.
  virtual void Update() = 0;

  long GetMonitorCount() const { return static_cast<long>(mMonitors.size()); }
  // False (and `rect` untouched) for an index that names no monitor.
  bool GetMonitorRect(long index, RectT<long>& rect, bool workArea = false) const;
  // The monitor the rectangle overlaps most, else the nearest; all zero without monitors.
  RectT<long> GetMonitorRectFromRect(const RectT<long>& r, bool workArea = false) const;
  // The monitor holding the point, else the nearest; all zero without monitors.
  RectT<long> GetMonitorRectFromPoint(const PointT<long>& p, bool workArea = false) const;
  // Moves the rectangle onto the work area (or, with `wholeMonitor`, the whole monitor) of its
  // monitor, shrinking it first where it is larger.
  void EnsureRectIsVisible(RectT<long>& r, bool wholeMonitor) const;
  // "Count", then per monitor i "Monitor-i" and "WorkArea-i" as x, y, width, height.
  void SaveToPropList(kivcore::proplist::PropList& list) const;

 protected:
  std::vector<Monitor> mMonitors;

 private:
  // Index of the monitor for a rectangle (see GetMonitorRectFromRect); -1 without monitors.
  long MonitorIndexFor(const RectT<long>& r) const;
};

}  // namespace kivui::utility
