// Window placement, monitors and system metrics.
#include <win/Placement.h>
#include <win/TestControl.h>

#include "Desktop.h"

// Placement records are stored and exchanged with this exact layout.
static_assert(sizeof(win::WINDOWPLACEMENT) == 44);

namespace win {

using detail::D;
using detail::ShowState;
using detail::WindowRecord;

namespace {

// A minimised window is parked far off the screen, at (-32000, -32000) to (-31840, -31976). The
// width and height also serve GetSystemMetrics, which keeps both answers equal.
constexpr LONG kMinimizedOrigin = -32000;
constexpr LONG kMinimizedWidth = 160;
constexpr LONG kMinimizedHeight = 24;

// Workspace coordinates leave out the bars at the top and left of the window's monitor: they differ
// from the screen by how far that monitor's work area starts inside it, so a window on a monitor
// without bars has the same coordinates in both. Tool windows use the screen.
POINT WorkspaceOffset(const WindowRecord& w, const RECT& rect) {
  // Child windows are placed relative to their parent, so no monitor offset applies to them.
  if (w.parent || (w.exStyle & WS_EX_TOOLWINDOW)) return POINT{0, 0};
  const test::MonitorConfig& m = D().monitors[detail::MonitorIndexForRect(rect)];
  return POINT{m.work.left - m.monitor.left, m.work.top - m.monitor.top};
}

RECT Shifted(RECT r, LONG dx, LONG dy) { return RECT{r.left + dx, r.top + dy, r.right + dx, r.bottom + dy}; }

// For calls that found no monitor. Index 0 is the primary monitor throughout, and a flag other
// than these two gives null.
HMONITOR Fallback(DWORD flags, const RECT& rect) {
  if (flags == MONITOR_DEFAULTTOPRIMARY) return detail::MonitorHandle(0);
  if (flags == MONITOR_DEFAULTTONEAREST) return detail::MonitorHandle(detail::MonitorIndexForRect(rect));
  return nullptr;
}

}  // namespace

namespace detail {

// The minimised bit is tested first and wins if both bits are set.
ShowState ShowStateOf(const WindowRecord& w) {
  return (w.style & WS_MINIMIZE)   ? ShowState::kMinimized
         : (w.style & WS_MAXIMIZE) ? ShowState::kMaximized
                                   : ShowState::kNormal;
}

// Moves a window between normal, maximised and minimised: the style bits and the target rectangle
// are settled under the lock, then ApplyRect carries out the change. With
// honourRestoreToMaximized, a window that was maximised before it was minimised goes back to
// maximised when normal is asked for.
void ApplyShowState(HWND hwnd, ShowState state, bool honourRestoreToMaximized) {
  RECT rect{};
  WPARAM sizeType = SIZE_RESTORED;
  {
    auto lock = D().Lock();
    WindowRecord* w = D().Find(hwnd);
    if (!w) return;
    const ShowState current = ShowStateOf(*w);
    if (state == ShowState::kNormal && current == ShowState::kMinimized && honourRestoreToMaximized &&
        w->restoreToMaximized) {
      state = ShowState::kMaximized;
    }
    // Nothing is applied when the state stays the same, so a caller that only wants a new
    // rectangle must use ApplyRect itself.
    if (state == current) return;
    // Saved only when leaving the normal state. Going from maximised to minimised would otherwise
    // overwrite the normal rectangle with the maximised one.
    if (current == ShowState::kNormal) w->normalRect = w->rect;
    // Both bits are cleared before one is set, so the two never stand together after this call.
    w->style &= ~(WS_MINIMIZE | WS_MAXIMIZE);
    switch (state) {
      case ShowState::kMaximized:
        w->style |= WS_MAXIMIZE;
        if (w->parent) {
          // A maximised child fills its parent's client area, not a monitor.
          rect = ClientRect(*D().Find(w->parent));
        } else {
          // The monitor is chosen by the normal rectangle, because the current one may be the
          // parking place of a minimised window.
          rect = D().monitors[MonitorIndexForRect(w->normalRect)].work;
        }
        sizeType = SIZE_MAXIMIZED;
        break;
      case ShowState::kMinimized:
        w->style |= WS_MINIMIZE;
        // Uses the state read before the style bits were cleared; the style itself can no longer
        // tell.
        w->restoreToMaximized = current == ShowState::kMaximized;
        rect = RECT{kMinimizedOrigin, kMinimizedOrigin, kMinimizedOrigin + kMinimizedWidth,
                    kMinimizedOrigin + kMinimizedHeight};
        sizeType = SIZE_MINIMIZED;
        break;
      case ShowState::kNormal: rect = w->normalRect; break;
    }
  }
  ApplyRect(hwnd, rect, sizeType, true);
}

}  // namespace detail

BOOL GetWindowPlacement(HWND hwnd, WINDOWPLACEMENT* placement) {
  auto lock = D().Lock();
  WindowRecord* w = D().Find(hwnd);
  // The caller must fill in length beforehand, here and in SetWindowPlacement.
  if (!w || !placement || placement->length != sizeof(WINDOWPLACEMENT)) {
    detail::SetError(w ? ERROR_INVALID_PARAMETER : ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  const bool minimized = (w->style & WS_MINIMIZE) != 0;
  const bool maximized = (w->style & WS_MAXIMIZE) != 0;
  placement->flags = minimized && w->restoreToMaximized ? WPF_RESTORETOMAXIMIZED : 0;
  placement->showCmd = minimized ? SW_SHOWMINIMIZED : maximized ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL;
  placement->ptMinPosition = w->minPos;
  placement->ptMaxPosition = w->maxPos;
  // The saved rectangle counts only while the window is minimised or maximised. In the normal
  // state it may be out of date, so the current one is used.
  const RECT normal = (minimized || maximized) ? w->normalRect : w->rect;
  const POINT offset = WorkspaceOffset(*w, normal);
  // From screen to workspace: with a bar 40 high at the top of the monitor, a screen top of 140 is
  // reported as 100. SetWindowPlacement adds the 40 back.
  placement->rcNormalPosition = Shifted(normal, -offset.x, -offset.y);
  return TRUE;
}

// Stores the positions under the lock, then moves the window and shows it after the lock is
// released. The state at entry is remembered because it decides which rectangle is applied
// directly.
BOOL SetWindowPlacement(HWND hwnd, const WINDOWPLACEMENT* placement) {
  int cmd = SW_SHOWNORMAL;
  bool normalNow = false;
  bool maximizedNow = false;
  RECT normal{};
  RECT work{};
  {
    auto lock = D().Lock();
    WindowRecord* w = D().Find(hwnd);
    if (!w || !placement || placement->length != sizeof(WINDOWPLACEMENT)) {
      detail::SetError(w ? ERROR_INVALID_PARAMETER : ERROR_INVALID_WINDOW_HANDLE);
      return FALSE;
    }
    normal = placement->rcNormalPosition;
    const POINT offset = WorkspaceOffset(*w, normal);
    normal = Shifted(normal, offset.x, offset.y);
    // The minimised position is taken only when its flag is set, the maximised position on every
    // call.
    if (placement->flags & WPF_SETMINPOSITION) w->minPos = placement->ptMinPosition;
    w->maxPos = placement->ptMaxPosition;
    w->normalRect = normal;
    normalNow = !(w->style & (WS_MINIMIZE | WS_MAXIMIZE));
    maximizedNow = (w->style & WS_MAXIMIZE) != 0;
    // Stays empty for a child window, which keeps the maximised step below from moving it onto a
    // monitor.
    if (!w->parent) work = D().monitors[detail::MonitorIndexForRect(normal)].work;
    cmd = static_cast<int>(placement->showCmd);
  }
  // A minimised or maximised window keeps its present rectangle; the new normal one waits in the
  // record until it is restored.
  if (normalNow) detail::ApplyRect(hwnd, normal, SIZE_RESTORED);
  // Maximised again: onto the work area of the monitor of the new normal rectangle.
  if (maximizedNow && cmd == SW_SHOWMAXIMIZED && !detail::IsEmptyRect(work)) {
    detail::ApplyRect(hwnd, work, SIZE_MAXIMIZED);
  }
  ShowWindow(hwnd, cmd);
  // Minimising records how the window was; the record's flag says how it is to come back.
  auto lock = D().Lock();
  // Looked up afresh, since the window may have gone while it was moved and shown without the
  // lock.
  if (WindowRecord* w = D().Find(hwnd); w && (w->style & WS_MINIMIZE)) {
    w->restoreToMaximized = (placement->flags & WPF_RESTORETOMAXIMIZED) != 0;
  }
  return TRUE;
}

HMONITOR MonitorFromPoint(POINT point, DWORD flags) {
  auto lock = D().Lock();
  const auto& mons = D().monitors;
  for (size_t i = 0; i < mons.size(); ++i) {
    // Right and bottom edges are exclusive: x = 1920 is outside a monitor that spans 0 to 1920.
    if (detail::Contains(mons[i].monitor, point)) return detail::MonitorHandle(i);
  }
  return Fallback(flags, RECT{point.x, point.y, point.x, point.y});
}

HMONITOR MonitorFromRect(LPCRECT rect, DWORD flags) {
  if (!rect) return nullptr;
  auto lock = D().Lock();
  const auto& mons = D().monitors;
  for (size_t i = 0; i < mons.size(); ++i) {
    // Any overlap is enough to ignore the flags. Which monitor wins when several overlap is left
    // to MonitorIndexForRect.
    if (!detail::IsEmptyRect(detail::IntersectRects(mons[i].monitor, *rect))) {
      return detail::MonitorHandle(detail::MonitorIndexForRect(*rect));
    }
  }
  return Fallback(flags, *rect);
}

HMONITOR MonitorFromWindow(HWND hwnd, DWORD flags) {
  auto lock = D().Lock();
  WindowRecord* w = D().Find(hwnd);
  // Without a window there is no place to measure from, so nearest turns into primary.
  if (!w) return Fallback(flags == MONITOR_DEFAULTTONEAREST ? MONITOR_DEFAULTTOPRIMARY : flags, RECT{});
  // The parking place of a minimised window lies on no useful monitor, so its normal rectangle
  // speaks for it.
  const RECT r = (w->style & WS_MINIMIZE) ? w->normalRect : detail::ScreenRect(*w);
  // MonitorFromRect takes the lock again while it is held here, so the lock must allow nested use
  // by one thread.
  return MonitorFromRect(&r, flags);
}

BOOL GetMonitorInfoW(HMONITOR monitor, MONITORINFO* info) {
  auto lock = D().Lock();
  // A larger cbSize is accepted, but only the fields of MONITORINFO are filled in.
  if (!info || info->cbSize < sizeof(MONITORINFO)) return FALSE;
  const auto& mons = D().monitors;
  for (size_t i = 0; i < mons.size(); ++i) {
    if (detail::MonitorHandle(i) == monitor) {
      info->rcMonitor = mons[i].monitor;
      info->rcWork = mons[i].work;
      info->dwFlags = i == 0 ? MONITORINFOF_PRIMARY : 0;
      return TRUE;
    }
  }
  return FALSE;
}

BOOL EnumDisplayMonitors(HDC dc, LPCRECT clip, MONITORENUMPROC proc, LPARAM data) {
  if (!proc) return FALSE;
  std::vector<test::MonitorConfig> mons;
  {
    auto lock = D().Lock();
    // The callback works from a copy, outside the lock, so it may call back into the desktop or
    // change the monitors.
    mons = D().monitors;
  }
  for (size_t i = 0; i < mons.size(); ++i) {
    // With a clip the callback receives only the part of the monitor inside it, and monitors
    // wholly outside are skipped.
    RECT r = clip ? detail::IntersectRects(mons[i].monitor, *clip) : mons[i].monitor;
    if (clip && detail::IsEmptyRect(r)) continue;
    if (!proc(detail::MonitorHandle(i), dc, &r, data)) break;
  }
  return TRUE;
}

int GetSystemMetrics(int index) {
  auto lock = D().Lock();
  // Relies on there being at least one monitor, which SetMonitors preserves by refusing an empty
  // list.
  const RECT& primary = D().monitors.front().monitor;
  const RECT& work = D().monitors.front().work;
  const RECT virt = detail::VirtualScreen();
  // Must agree with the insets the desktop gives frames and captions.
  switch (index) {
    case SM_CXSCREEN: return primary.right - primary.left;
    case SM_CYSCREEN: return primary.bottom - primary.top;
    case SM_CXVSCROLL: return 17;
    case SM_CYHSCROLL: return 17;
    case SM_CYCAPTION: return 20;
    case SM_CXBORDER: return 1;
    case SM_CYBORDER: return 1;
    case SM_CXDLGFRAME: return 3;
    case SM_CYDLGFRAME: return 3;
    case SM_CXICON: return 32;
    case SM_CYICON: return 32;
    case SM_CXCURSOR: return 32;
    case SM_CYCURSOR: return 32;
    case SM_CYMENU: return 15;
    case SM_CXFULLSCREEN: return work.right - work.left;
    // The 20 is the caption height given for SM_CYCAPTION and must change with it. A work area
    // 1040 high gives 1020.
    case SM_CYFULLSCREEN: return work.bottom - work.top - 20;
    case SM_SWAPBUTTON: return 0;
    case SM_CXMIN: return 112;
    case SM_CYMIN: return 27;
    case SM_CXSIZE: return 18;
    case SM_CYSIZE: return 18;
    case SM_CXSIZEFRAME: return 4;
    case SM_CYSIZEFRAME: return 4;
    case SM_CXDOUBLECLK: return 4;
    case SM_CYDOUBLECLK: return 4;
    case SM_CXEDGE: return 2;
    case SM_CYEDGE: return 2;
    case SM_CYSMCAPTION: return 16;
    case SM_CXMINIMIZED: return kMinimizedWidth;
    case SM_CYMINIMIZED: return kMinimizedHeight;
    case SM_CXMAXIMIZED: return work.right - work.left;
    case SM_CYMAXIMIZED: return work.bottom - work.top;
    case SM_CXDRAG: return 4;
    case SM_CYDRAG: return 4;
    case SM_XVIRTUALSCREEN: return virt.left;
    case SM_YVIRTUALSCREEN: return virt.top;
    case SM_CXVIRTUALSCREEN: return virt.right - virt.left;
    case SM_CYVIRTUALSCREEN: return virt.bottom - virt.top;
    case SM_CMONITORS: return static_cast<int>(D().monitors.size());
    default: return 0;
  }
}

namespace test {

// The order matters: the first entry becomes the primary monitor. Existing windows are not moved.
void SetMonitors(const std::vector<MonitorConfig>& monitors) {
  if (monitors.empty()) return;
  auto lock = D().Lock();
  D().monitors = monitors;
}

}  // namespace test

}  // namespace win
