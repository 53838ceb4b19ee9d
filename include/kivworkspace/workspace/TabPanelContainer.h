#pragma once
// The parent of a tabbed frame's visible panels, in tab order.
#include <kivui/ui/UI_SubView.h>

namespace kivworkspace::workspace {

class TabPanelContainer : public kivui::ui::UI_SubView {
 public:
  TabPanelContainer() { UI_SetNodeID("TabPanelContainer"); }
  ~TabPanelContainer() override = default;
};

}  // namespace kivworkspace::workspace
