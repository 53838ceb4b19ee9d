#pragma once
// The fixed window of a preview layout: always enabled, snapping, no tab minimum.
#include <kivworkspace/workspace/LayoutManagerHostInterface.h>

namespace kivworkspace::workspace {

class ProxyMgrHostInterface : public LayoutManagerHostInterface {
 public:
  void SuspendRedraws(bool) override {}
  void UpdateNow() override {}
  bool GetSplitterSnappingEnabled() override { return true; }
  bool GetLayoutEnabled() override { return true; }
  long GetTabMinHeight() override { return 0; }
  long GetTabMinWidth() override { return 0; }
};

}  // namespace kivworkspace::workspace
