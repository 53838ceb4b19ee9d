/*
 * Forwards mouse events to one node while a press is being followed, and ends itself through
 * UI_NodeManager on a button release; keyboard, cursor and timer requests are declined by
 * returning false.
 */
#include <kivui/ui/InputCapture.h>

#include <kivui/ui/UI_NodeManager.h>

namespace kivui::ui {

InputCapture::InputCapture(const boost::intrusive_ptr<UI_Node>& node, const MouseEvent& press)
    : mNode(node), mPress(press) {}

InputCapture::~InputCapture() = default;

bool InputCapture::DoMouseEvent(const MouseEvent& event) {
  // Held: the node's handler may end this capture.
  boost::intrusive_ptr<InputCapture> hold(this);
  if (mNode) mNode->UI_DoMouseEvent(mNode.get(), event);
  // The identity check leaves alone a different capture that the node's handler may have started
  // in place of this one.
  if (event.IsAction(MouseEvent::kButtonUp) && UI_NodeManager::Get()->GetInputCapture() == this) {
    UI_NodeManager::Get()->EndInputCapture(false);
  }
  return true;
}

bool InputCapture::DoKeyboardEvent(const KeyboardEvent&) { return false; }

bool InputCapture::DoCursor(const PointT<float>&, kivcore::utility::Flags<unsigned char>) { return false; }

bool InputCapture::DoTimerNotify(long) { return false; }

}  // namespace kivui::ui
