/*
 * Rebuilds the monitor list: EnumDisplayMonitors calls Collect per monitor with a pointer to a
 * local vector, which then replaces mMonitors in one swap.
 */
#include <kivui/utility/OS_MonitorInfo.h>

#include <win/Placement.h>

namespace kivui::utility {
namespace {

RectT<long> FromRECT(const win::RECT& r) { return RectT<long>::FromEdges(r.left, r.top, r.right, r.bottom); }

win::BOOL Collect(win::HMONITOR monitor, win::HDC, win::LPRECT, win::LPARAM data) {
  win::MONITORINFO info{};
  // GetMonitorInfoW needs the size set beforehand.
  info.cbSize = sizeof info;
  if (win::GetMonitorInfoW(monitor, &info)) {
    reinterpret_cast<std::vector<MonitorInfo::Monitor>*>(data)->push_back({FromRECT(info.rcMonitor), FromRECT(info.rcWork)});
  }
  // Continues the enumeration, even after a monitor that could not be read.
  return win::TRUE;
}

}  // namespace

void OS_MonitorInfo::Update() {
  std::vector<Monitor> monitors;
  win::EnumDisplayMonitors(nullptr, nullptr, &Collect, reinterpret_cast<win::LPARAM>(&monitors));
  mMonitors.swap(monitors);
}

}  // namespace kivui::utility
