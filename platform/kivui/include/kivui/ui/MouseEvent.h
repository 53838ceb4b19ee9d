#pragma once
// A mouse event as the node tree sees it. The position is in the coordinates of the node the
// event is handed to; the global position is on the desktop.
#include <kivcore/geom/RectT.h>
#include <kivcore/utility/Flags.h>

namespace kivui::ui {

using kivcore::geom::PointT;

class MouseEvent {
 public:
  enum Action { kNoAction = 0, kButtonDown = 1, kButtonUp = 2, kWheel = 4, kMove = 5 };
  enum Button { kNoButton = 0, kLeftButton = 1, kRightButton = 2, kMiddleButton = 3 };

  MouseEvent(int action, int button, int clickCount, const PointT<float>& position,
             const PointT<float>& globalPosition, kivcore::utility::Flags<unsigned char> modifiers, int wheelDelta = 0)
      : mAction(action), mButton(button), mClickCount(clickCount), mPosition(position),
        mGlobalPosition(globalPosition), mModifiers(modifiers), mWheelDelta(wheelDelta) {}

  int GetAction() const { return mAction; }
  bool IsAction(int action) const { return mAction == action; }
  int GetButton() const { return mButton; }
  int GetClickCount() const { return mClickCount; }
  bool IsLeftButtonSingleDown() const { return mAction == kButtonDown && mButton == kLeftButton && mClickCount == 1; }
  const PointT<float>& GetPosition() const { return mPosition; }
  const PointT<float>& GetGlobalPosition() const { return mGlobalPosition; }
  kivcore::utility::Flags<unsigned char> GetModKey() const { return mModifiers; }
  int GetWheelDelta() const { return mWheelDelta; }

  // The same event at another position (the toolkit re-expresses it for each node it visits).
  MouseEvent At(const PointT<float>& position) const {
    MouseEvent e(*this);
    e.mPosition = position;
    return e;
  }

 private:
  int mAction;
  int mButton;
  int mClickCount;
  PointT<float> mPosition;
  PointT<float> mGlobalPosition;
  kivcore::utility::Flags<unsigned char> mModifiers;
  int mWheelDelta;
};

}  // namespace kivui::ui
