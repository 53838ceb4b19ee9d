#pragma once
// The platform side of the workspace: the handles of the host application it is attached to, and
// the mapping from a screen point back to one of the library's top-level windows.
#include <boost/noncopyable.hpp>

#include <kivcore/geom/RectT.h>
#include <kivui/ui/OS_Event.h>
#include <kivui/ui/UI_Container.h>
#include <win/Types.h>
#include <win/Windows.h>

namespace kivworkspace::workspace {

class OS_TopLevelWindow;
class OS_Tracker;

class OS_Workspace : public kivui::ui::UI_Container, private boost::noncopyable {
 public:
  using OSEventCallback = void (*)(kivui::ui::OS_Event*);

  OS_Workspace();
  ~OS_Workspace() override;

  // Stores the handles, optionally initialises the toolkit's window layer, then makes the main
  // top-level window around appWindow.
  void AttachToClientApp(win::HINSTANCE appInstance, win::HINSTANCE resourceInstance, win::HWND appWindow,
                         OSEventCallback rawEventCallback, bool initializeUI);

  win::HINSTANCE GetAppInst() const { return mAppInst; }
  win::HINSTANCE GetResInst() const { return mResInst; }
  win::HWND GetAppWindow() const { return mAppWindow; }

  // The library top-level window under a screen point; null over nothing, over another thread's
  // window or over a window that is none of ours.
  OS_TopLevelWindow* GetTopLevelWindowFromPos(const kivcore::geom::PointT<long>& global) const;

  static bool IsSyncWindowActivationEnabled();
  static void SetIsSyncWindowActivationEnabled(bool enabled);

  virtual void CreateMainTopLevelWindow(OSEventCallback callback) = 0;
  virtual OS_Tracker* GetTracker() const = 0;
  virtual void ReleaseTracker(bool cancel) = 0;

 private:
  win::HINSTANCE mAppInst = nullptr;
  win::HINSTANCE mResInst = nullptr;
  win::HWND mAppWindow = nullptr;
};

}  // namespace kivworkspace::workspace
