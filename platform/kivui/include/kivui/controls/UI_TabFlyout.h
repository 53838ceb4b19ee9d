#pragma once
// The flyout at the right end of a tab well: a grip that drags the whole well and an arrow that
// opens the front tab's menu. The tab well places it and handles its presses.
#include <kivcore/geom/RectT.h>
#include <kivui/ui/UI_Node.h>

namespace kivui::controls {

class UI_TabFlyout : public ui::UI_Node {
 public:
  UI_TabFlyout();
  ~UI_TabFlyout() override;

  // In the flyout's own coordinates: the grip on the left, the arrow on the right.
  kivcore::geom::RectT<float> GetGripperRect() const;
  kivcore::geom::RectT<float> GetArrowRect() const;
  kivcore::geom::RectT<long> GetGlobalGripperRect() const;
};

}  // namespace kivui::controls
