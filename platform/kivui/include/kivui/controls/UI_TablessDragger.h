#pragma once
// A grip strip for a frame without tabs: a left-button press on it is reported as
// kTabActionSelectAndDrag for index 0 with the strip's global rectangle. It paints nothing; its
// owner paints the grip's face.
#include <kivui/controls/TabItemAction.h>
#include <kivui/ui/UI_Node.h>

namespace kivui::controls {

class UI_TablessDragger : public ui::UI_Node {
 public:
  explicit UI_TablessDragger(TabItemActionCallback callback);
  ~UI_TablessDragger() override;

  void SetActionCallback(TabItemActionCallback callback);

  bool UI_DoMouseEvent(ui::UI_Node* target, const ui::MouseEvent& event) override;

 private:
  TabItemActionCallback mCallback;
};

}  // namespace kivui::controls
