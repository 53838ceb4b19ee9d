#pragma once
// The base of every drag: option bits, cancellation, and mouse-over highlighting suspended for the
// tracker's whole life. The workspace's tracker slot owns it.
#include <kivcore/utility/Flags.h>
#include <kivui/ui/UI_NodeManager.h>
#include <kivworkspace/workspace/OS_Tracker.h>

namespace kivworkspace::workspace {

class Workspace;

class Tracker : public OS_Tracker {
 public:
  enum Option : unsigned char { kWantsKeyEvents = 0x01, kWantsIdleEvents = 0x02, kTracking = 0x04, kCancelled = 0x08 };

  // Raises an error when the workspace has no main window to capture the mouse on.
  Tracker(Workspace* workspace, kivcore::utility::Flags<unsigned char> options);
  ~Tracker() override;

  bool WantsKeyEvents() const override { return mOptions.Test(kWantsKeyEvents); }
  bool WantsIdleEvents() const override { return mOptions.Test(kWantsIdleEvents); }
  void Begin(const kivcore::geom::PointT<long>&, bool* done) override { BeginCapture(done); }
  void End() override { EndCapture(); }
  void DoIdleEvent(const kivui::ui::OS_Event&) override {}
  void DoKeyEvent(const kivui::ui::KeyboardEvent&) override {}
  void Cancel() override;
  bool HasBeenCancelled() const override { return mOptions.Test(kCancelled); }

  bool IsTracking() const { return mOptions.Test(kTracking); }

 private:
  kivcore::utility::Flags<unsigned char> mOptions;
  kivui::ui::UI_NodeManager::SuspendMouseOverUpdates mSuspendMouseOver;
};

}  // namespace kivworkspace::workspace
