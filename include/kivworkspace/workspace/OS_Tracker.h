#pragma once
// The platform side of a drag tracker: the mouse capture on the main window.
#include <boost/noncopyable.hpp>

#include <kivcore/geom/RectT.h>
#include <kivui/ui/KeyboardEvent.h>
#include <kivui/ui/OS_Event.h>

namespace kivworkspace::workspace {

class TopLevelWindow;

class OS_Tracker : private boost::noncopyable {
 public:
  explicit OS_Tracker(TopLevelWindow* mainWindow) : mMainWindow(mainWindow) {}
  virtual ~OS_Tracker() = default;

  virtual bool WantsKeyEvents() const = 0;
  virtual bool WantsIdleEvents() const = 0;
  virtual void Begin(const kivcore::geom::PointT<long>& global, bool* done) = 0;
  // The event carries the modifier keys, or is null for a move from a mouse message.
  virtual void DoMouseMove(const kivcore::geom::PointT<long>& global, const kivui::ui::KeyboardEvent* event) = 0;
  virtual void End() = 0;
  virtual void DoIdleEvent(const kivui::ui::OS_Event& event) = 0;
  virtual void DoKeyEvent(const kivui::ui::KeyboardEvent& event) = 0;
  // The warning beep.
  virtual void Cancel();
  virtual bool HasBeenCancelled() const = 0;

 protected:
  void BeginCapture(bool* done);
  // Releases the capture only while the main window still holds it.
  void EndCapture();
  TopLevelWindow* GetMainWindow() const { return mMainWindow; }

 private:
  TopLevelWindow* mMainWindow;
};

}  // namespace kivworkspace::workspace
