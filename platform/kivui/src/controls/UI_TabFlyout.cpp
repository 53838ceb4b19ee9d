#include <kivui/controls/UI_TabFlyout.h>

namespace kivui::controls {
namespace {
constexpr float kGripWidth = 10.0f;
}  // namespace

UI_TabFlyout::UI_TabFlyout() { UI_SetNodeID("UI_TabFlyout"); }

UI_TabFlyout::~UI_TabFlyout() = default;

kivcore::geom::RectT<float> UI_TabFlyout::GetGripperRect() const {
  const auto own = UI_GetLocalRectF(false);
  return {0.0f, 0.0f, own.width < kGripWidth ? own.width : kGripWidth, own.height};
}

kivcore::geom::RectT<float> UI_TabFlyout::GetArrowRect() const {
  const auto own = UI_GetLocalRectF(false);
  const auto grip = GetGripperRect();
  return {grip.width, 0.0f, own.width - grip.width, own.height};
}

kivcore::geom::RectT<long> UI_TabFlyout::GetGlobalGripperRect() const {
  return kivcore::geom::RoundRect(UI_LocalToGlobalF(GetGripperRect()), kivcore::geom::kRoundOutward);
}

}  // namespace kivui::controls
