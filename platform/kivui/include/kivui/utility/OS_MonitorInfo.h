#pragma once
// The desktop's monitors, read when made and on every Update.
#include <kivui/utility/MonitorInfo.h>

namespace kivui::utility {

class OS_MonitorInfo : public MonitorInfo {
 public:
  OS_MonitorInfo() { Update(); }
  void Update() override;
};

}  // namespace kivui::utility
