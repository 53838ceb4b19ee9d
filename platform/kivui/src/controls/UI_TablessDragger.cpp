#include <kivui/controls/UI_TablessDragger.h>

#include <kivui/ui/MouseEvent.h>

namespace kivui::controls {

UI_TablessDragger::UI_TablessDragger(TabItemActionCallback callback) : mCallback(std::move(callback)) {
  UI_SetNodeID("UI_TablessDragger");
}

UI_TablessDragger::~UI_TablessDragger() = default;

void UI_TablessDragger::SetActionCallback(TabItemActionCallback callback) { mCallback = std::move(callback); }

bool UI_TablessDragger::UI_DoMouseEvent(ui::UI_Node* target, const ui::MouseEvent& event) {
  (void)target;
  if (!event.IsAction(ui::MouseEvent::kButtonDown) || event.GetButton() != ui::MouseEvent::kLeftButton) return false;
  // The owner may take the strip out of the tree (a tear-off does); both stay alive for the call.
  const boost::intrusive_ptr<UI_TablessDragger> self(this);
  const TabItemActionCallback callback = mCallback;
  if (callback && !callback->empty()) {
    const kivcore::geom::RectT<long> global =
        kivcore::geom::RoundRect(UI_LocalToGlobalF(UI_GetLocalRectF(false)), kivcore::geom::kRoundOutward);
    (*callback)(kTabActionSelectAndDrag, 0, &global);
  }
  return true;
}

}  // namespace kivui::controls
