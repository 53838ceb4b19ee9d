#pragma once
// While an input capture runs (UI_NodeManager::BeginInputCapture), mouse events go to it before
// anything else. By default it hands them to its node and ends itself on the button's release.
#include <kivui/ui/KeyboardEvent.h>
#include <kivui/ui/MouseEvent.h>
#include <kivui/ui/UI_Node.h>

namespace kivui::ui {

class InputCapture : public kivcore::utility::RefCountedObject {
 public:
  InputCapture(const boost::intrusive_ptr<UI_Node>& node, const MouseEvent& press);
  ~InputCapture() override;

  UI_Node* GetNode() const { return mNode.get(); }
  const MouseEvent& GetPressEvent() const { return mPress; }

  // Called when the capture starts and when it ends (also when it is ended from the outside).
  virtual void DoBeginCapture() {}
  virtual void DoEndCapture() {}
  // The event's position is in the node's coordinates. True when the event was used up.
  virtual bool DoMouseEvent(const MouseEvent& event);
  virtual bool DoKeyboardEvent(const KeyboardEvent& event);
  virtual bool DoCursor(const PointT<float>& local, kivcore::utility::Flags<unsigned char> modifiers);
  // Timers of the captured node come here first.
  virtual bool DoTimerNotify(long timerID);

 private:
  boost::intrusive_ptr<UI_Node> mNode;
  MouseEvent mPress;
};

}  // namespace kivui::ui
