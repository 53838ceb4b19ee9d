/*
 * Ties a top-level window to Win32, either by attaching to the application's main window or by
 * creating an owned tool window. Its message handler keeps the captions of the thread's windows
 * looking active together, feeds mouse moves to the workspace's tracker and ends a drag on button
 * release or lost capture. The remaining code saves, restores and defaults the window placement,
 * converting between work-area and screen coordinates on the way.
 */
#include <kivworkspace/workspace/OS_TopLevelWindow.h>

#include <vector>

#include <kivcore/debug/DebugDatabase.h>
#include <kivcore/utility/ScopeGuards.h>
#include <kivui/utility/OS_MonitorInfo.h>
#include <kivui/utility/WindowUtils.h>
#include <kivworkspace/workspace/OS_Tracker.h>
#include <kivworkspace/workspace/OS_Workspace.h>

namespace kivworkspace::workspace {

using kivcore::geom::PointT;
using kivcore::geom::RectT;

// Shared by all windows, so that a caption broadcast started by one is not repeated by those that
// receive it.
int OS_TopLevelWindow::mNCActivateShield = 0;

namespace {

// Set while a left-button release ends a drag, so the capture change it causes is no cancel.
bool sReleasingTracker = false;

// Windows rejects a placement whose length field is not set to this.
const win::UINT kPlacementLength = sizeof(win::WINDOWPLACEMENT);

// The handles are collected before any message is sent, so a handler that changes the window order
// cannot disturb the walk.
std::vector<win::HWND> ThreadTopLevelWindows() {
  std::vector<win::HWND> windows;
  const win::DWORD thread = win::GetCurrentThreadId();
  for (win::HWND w = win::GetWindow(win::GetDesktopWindow(), win::GW_CHILD); w;
       w = win::GetWindow(w, win::GW_HWNDNEXT)) {
    if (win::GetWindowThreadProcessId(w, nullptr) == thread) windows.push_back(w);
  }
  return windows;
}

// The offset of the work area of the monitor that holds r within that monitor: the placement's
// normal rectangle counts from the work area, the window rectangle from the screen.
PointT<long> WorkAreaOffset(const win::RECT& r) {
  win::HMONITOR monitor = win::MonitorFromRect(&r, win::MONITOR_DEFAULTTONEAREST);
  win::MONITORINFO info{};
  info.cbSize = sizeof(info);
  if (!monitor || !win::GetMonitorInfoW(monitor, &info)) return PointT<long>();
  // With a taskbar 60 wide on the left of the monitor the offset is (60, 0). With one at the
  // bottom it is (0, 0), the same as when the monitor cannot be read.
  return PointT<long>(info.rcWork.left - info.rcMonitor.left, info.rcWork.top - info.rcMonitor.top);
}

win::RECT Offset(win::RECT r, const PointT<long>& by) {
  r.left += by.x;
  r.right += by.x;
  r.top += by.y;
  r.bottom += by.y;
  return r;
}

RectT<long> WINtoKIV(const win::RECT& r) { return RectT<long>::FromEdges(r.left, r.top, r.right, r.bottom); }

win::RECT KIVtoWIN(const RectT<long>& r) {
  return win::RECT{static_cast<win::LONG>(r.x), static_cast<win::LONG>(r.y), static_cast<win::LONG>(r.Right()),
                   static_cast<win::LONG>(r.Bottom())};
}

// True only for exactly count numbers, so callers can index the result without further checks.
bool ReadPair(const kivcore::proplist::PropList& list, const char* key, std::vector<long>& out, size_t count) {
  out.clear();
  return list.GetValue(key, out) && out.size() == count;
}

}  // namespace

// Creates nothing: it takes over the main window that the workspace already has.
OS_TopLevelWindow::OS_TopLevelWindow(OS_Workspace* workspace) : mOSWorkspace(workspace) {
  UI_SetNodeID("OS_TopLevelWindow");
  UI_AttachWindow(workspace->GetAppWindow());
}

OS_TopLevelWindow::OS_TopLevelWindow(OS_Workspace* workspace, OS_TopLevelWindow* owner, const RectT<long>& rect)
    : mOSWorkspace(workspace) {
  UI_SetNodeID("OS_TopLevelWindow");
  // The tool-window style also serves as a mark: WM_ENABLE picks out windows by it and
  // RestoreWindowStateData turns them away.
  UI_CreateWindow(u"", owner->GetPlatformWindow(false), rect,
                  win::WS_POPUP | win::WS_CAPTION | win::WS_SYSMENU | win::WS_THICKFRAME, win::WS_EX_TOOLWINDOW);
}

OS_TopLevelWindow::~OS_TopLevelWindow() = default;

void OS_TopLevelWindow::UpdateNow() { UI_UpdateNow(1); }

void OS_TopLevelWindow::UI_HandleOSEvent(kivui::ui::OS_Event* event) {
  const win::HWND self = GetPlatformWindow(false);
  const bool isAppWindow = self && self == mOSWorkspace->GetAppWindow();
  switch (event->GetMsg()) {
    case win::WM_ENABLE:
      if (kivcore::debug::DebugDatabase::Instance().GetBoolEntry("KIV_syncWindowEnablement", false) && isAppWindow) {
        for (win::HWND w = win::GetWindow(win::GetDesktopWindow(), win::GW_CHILD); w;
             w = win::GetWindow(w, win::GW_HWNDNEXT)) {
          // For a top-level popup GetParent returns the owner, so this keeps the windows owned by
          // the main window.
          if (win::GetParent(w) != self) continue;
          if (win::GetWindowLongW(w, win::GWL_STYLE) & win::WS_CHILD) continue;
          if (!(win::GetWindowLongW(w, win::GWL_EXSTYLE) & win::WS_EX_TOOLWINDOW)) continue;
          win::EnableWindow(w, event->GetWParam() != 0);
        }
      }
      break;
    case win::WM_ACTIVATEAPP:
      // Starts the WM_NCACTIVATE handling below, which passes the state on to the other windows.
      // The zero lParam names no window, so the state is taken as given.
      if (OS_Workspace::IsSyncWindowActivationEnabled() && isAppWindow)
        win::SendMessageW(self, win::WM_NCACTIVATE, event->GetWParam(), 0);
      break;
    case win::WM_NCACTIVATE: {
      if (!OS_Workspace::IsSyncWindowActivationEnabled()) break;
      const std::vector<win::HWND> windows = ThreadTopLevelWindows();
      win::WPARAM active = event->GetWParam();
      const auto other = reinterpret_cast<win::HWND>(event->GetLParam());
      for (win::HWND w : windows) {
        // When the other window is one of this thread's own, activation only moves between them
        // and the captions stay active.
        if (w == other) active = win::TRUE;
      }
      kivcore::utility::ScopedCounter shield(&mNCActivateShield);
      // Sending to a window of the same thread runs its handler at once. That handler sees a count
      // of 2 and does not broadcast, without which the windows would message each other endlessly.
      if (mNCActivateShield == 1) {
        for (win::HWND w : windows) {
          if (w != self) win::SendMessageW(w, win::WM_NCACTIVATE, active, event->GetLParam());
        }
      }
      // Answered here: the toolkit's own handling would undo the shared caption state.
      event->SetResult(win::DefWindowProcW(self, win::WM_NCACTIVATE, active, event->GetLParam()));
      return;
    }
    case win::WM_MOUSEMOVE:
      if (mOSWorkspace->GetTracker()) {
        // The coordinates are signed 16-bit values, negative left of or above the window during a
        // capture: 0xFFFB is -5. Without the cast it would read as 65531.
        const PointT<long> local(static_cast<short>(event->GetLParam() & 0xFFFF),
                                 static_cast<short>((event->GetLParam() >> 16) & 0xFFFF));
        const PointT<long> global = kivui::utility::LocalToGlobal(self, local);
        mOSWorkspace->GetTracker()->DoMouseMove(global, nullptr);
        // The move may have replaced the tracker: ask the one that is there now.
        OS_Tracker* tracker = mOSWorkspace->GetTracker();
        if (tracker && tracker->HasBeenCancelled()) mOSWorkspace->ReleaseTracker(false);
      }
      break;
    case win::WM_LBUTTONUP:
      if (mOSWorkspace->GetTracker()) {
        kivcore::utility::ScopedAssignment<bool> releasing(&sReleasingTracker, true);
        mOSWorkspace->ReleaseTracker(false);
      }
      break;
    case win::WM_CAPTURECHANGED:
      // A drag holds the capture on the main window: only the main window losing it ends the
      // drag. Another window losing it may be giving it to a drag that is just beginning.
      if (isAppWindow && !sReleasingTracker && mOSWorkspace->GetTracker()) {
        // Releasing can change the capture again, and the flag keeps that nested message from
        // cancelling a second time.
        kivcore::utility::ScopedAssignment<bool> releasing(&sReleasingTracker, true);
        mOSWorkspace->ReleaseTracker(true);
      }
      break;
    default:
      break;
  }
  kivui::ui::OS_Window::UI_HandleOSEvent(event);
}

// ---- placement -----------------------------------------------------------------------------

void OS_TopLevelWindow::SaveWindowStateData(kivcore::proplist::PropList& list) const {
  // Zeroed first, so without a window zeros are saved.
  win::WINDOWPLACEMENT placement{};
  placement.length = kPlacementLength;
  if (win::HWND hwnd = GetPlatformWindow(false)) win::GetWindowPlacement(hwnd, &placement);
  list.SetValue("ShowCmd", static_cast<long>(placement.showCmd));
  list.SetValue("MinPos", std::vector<long>{placement.ptMinPosition.x, placement.ptMinPosition.y});
  list.SetValue("MaxPos", std::vector<long>{placement.ptMaxPosition.x, placement.ptMaxPosition.y});
  // Saved as Windows reports it, counted from the work area. RestoreWindowStateData hands it back
  // in the same form.
  const win::RECT& n = placement.rcNormalPosition;
  list.SetValue("NormalPos", std::vector<long>{n.left, n.top, n.right, n.bottom});
}

// All values are read and checked before the window is touched, so false means that nothing has
// changed.
bool OS_TopLevelWindow::RestoreWindowStateData(const kivcore::proplist::PropList& list) {
  // Windows counts a tool window's normal rectangle from the screen, so the work-area shift below
  // would not fit it.
  if (UI_GetWindowExStyleFlags() & win::WS_EX_TOOLWINDOW) return false;
  win::HWND hwnd = GetPlatformWindow(false);
  if (!hwnd) return false;
  win::WINDOWPLACEMENT placement{};
  placement.length = kPlacementLength;
  long showCmd = 0;
  if (!list.GetValue("ShowCmd", showCmd)) return false;
  std::vector<long> minPos, maxPos, normalPos;
  if (!ReadPair(list, "MinPos", minPos, 2) || !ReadPair(list, "MaxPos", maxPos, 2) ||
      !ReadPair(list, "NormalPos", normalPos, 4)) {
    return false;
  }
  placement.showCmd = static_cast<win::UINT>(showCmd);
  placement.flags = showCmd == win::SW_SHOWMAXIMIZED ? win::WPF_RESTORETOMAXIMIZED : 0;
  placement.ptMinPosition = win::POINT{static_cast<win::LONG>(minPos[0]), static_cast<win::LONG>(minPos[1])};
  placement.ptMaxPosition = win::POINT{static_cast<win::LONG>(maxPos[0]), static_cast<win::LONG>(maxPos[1])};
  placement.rcNormalPosition = win::RECT{static_cast<win::LONG>(normalPos[0]), static_cast<win::LONG>(normalPos[1]),
                                         static_cast<win::LONG>(normalPos[2]), static_cast<win::LONG>(normalPos[3])};
  // Never come back minimised.
  if (placement.showCmd == win::SW_SHOWMINIMIZED || placement.showCmd == win::SW_MINIMIZE)
    placement.showCmd = win::SW_SHOWNORMAL;
  // A maximised window will not occupy its normal rectangle now, so the toolkit is not told about
  // it.
  if (placement.showCmd == win::SW_SHOWMAXIMIZED) {
    win::SetWindowPlacement(hwnd, &placement);
    return true;
  }
  // The toolkit takes the normal rectangle, in screen coordinates, as the structure rectangle.
  const win::RECT screen = Offset(placement.rcNormalPosition, WorkAreaOffset(placement.rcNormalPosition));
  // Must live until the function returns, so that it covers the SetWindowPlacement call. The
  // placement itself keeps the unshifted rectangle.
  kivui::ui::OS_Window::SetGlobalStructureRect scope(this, WINtoKIV(screen));
  win::SetWindowPlacement(hwnd, &placement);
  return true;
}

void OS_TopLevelWindow::ApplyDefaultWindowState() {
  win::HWND hwnd = GetPlatformWindow(false);
  if (!hwnd) return;
  win::WINDOWPLACEMENT placement{};
  placement.length = kPlacementLength;
  // Reads the present placement so that the minimised and maximised positions are kept.
  win::GetWindowPlacement(hwnd, &placement);
  placement.showCmd = win::SW_SHOWMAXIMIZED;
  placement.flags = win::WPF_RESTORETOMAXIMIZED;
  RectT<long> r;
  kivui::utility::OS_MonitorInfo monitors;
  monitors.GetMonitorRect(0, r);
  // The size used once the window is no longer maximised: a 1920 x 1080 monitor at the origin
  // gives (10, 10, 1900, 1060).
  r = RectT<long>(r.x + 10, r.y + 10, r.width - 20, r.height - 20);
  const win::RECT screen = KIVtoWIN(r);
  const PointT<long> offset = WorkAreaOffset(screen);
  // The reverse of the shift in RestoreWindowStateData: with a work-area offset of 60, a screen x
  // of 10 is stored as -50.
  placement.rcNormalPosition = Offset(screen, PointT<long>(-offset.x, -offset.y));
  win::SetWindowPlacement(hwnd, &placement);
}

}  // namespace kivworkspace::workspace
