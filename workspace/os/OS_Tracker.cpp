#include <kivworkspace/workspace/OS_Tracker.h>

#include <kivworkspace/workspace/TopLevelWindow.h>

namespace kivworkspace::workspace {

void OS_Tracker::Cancel() { win::MessageBeep(win::MB_ICONEXCLAMATION); }

void OS_Tracker::BeginCapture(bool* done) {
  win::SetCapture(mMainWindow->GetPlatformWindow(false));
  *done = false;
}

void OS_Tracker::EndCapture() {
  win::HWND main = mMainWindow->GetPlatformWindow(false);
  if (main && win::GetCapture() == main) win::ReleaseCapture();
}

}  // namespace kivworkspace::workspace
