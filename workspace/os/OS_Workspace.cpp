#include <kivworkspace/workspace/OS_Workspace.h>

#include <kivui/ui/OS_Window.h>
#include <kivworkspace/workspace/OS_TopLevelWindow.h>

namespace kivworkspace::workspace {

namespace {

bool gSyncWindowActivation = false;

}  // namespace

OS_Workspace::OS_Workspace() = default;
OS_Workspace::~OS_Workspace() = default;

void OS_Workspace::AttachToClientApp(win::HINSTANCE appInstance, win::HINSTANCE resourceInstance, win::HWND appWindow,
                                     OSEventCallback rawEventCallback, bool initializeUI) {
  mAppInst = appInstance;
  mResInst = resourceInstance;
  mAppWindow = appWindow;
  if (initializeUI) kivui::ui::OS_Window::UI_Initialize(appInstance);
  CreateMainTopLevelWindow(rawEventCallback);
}

OS_TopLevelWindow* OS_Workspace::GetTopLevelWindowFromPos(const kivcore::geom::PointT<long>& global) const {
  win::POINT pt{static_cast<win::LONG>(global.x), static_cast<win::LONG>(global.y)};
  win::HWND hwnd = win::WindowFromPoint(pt);
  while (hwnd && (win::GetWindowLongW(hwnd, win::GWL_STYLE) & win::WS_CHILD)) hwnd = win::GetParent(hwnd);
  if (!hwnd || win::GetWindowThreadProcessId(hwnd, nullptr) != win::GetCurrentThreadId()) return nullptr;
  return dynamic_cast<OS_TopLevelWindow*>(kivui::ui::OS_Window::FromPlatformWindow(hwnd));
}

bool OS_Workspace::IsSyncWindowActivationEnabled() { return gSyncWindowActivation; }
void OS_Workspace::SetIsSyncWindowActivationEnabled(bool enabled) { gSyncWindowActivation = enabled; }

}  // namespace kivworkspace::workspace
