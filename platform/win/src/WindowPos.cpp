// Showing, hiding, moving, sizing and stacking windows.
#include <algorithm>

#include <win/Input.h>

#include "Desktop.h"

namespace win {

using detail::D;
using detail::ShowState;
using detail::WindowRecord;

namespace {

bool Activates(int cmd) {
  return cmd == SW_SHOWNORMAL || cmd == SW_SHOWMAXIMIZED || cmd == SW_SHOW || cmd == SW_RESTORE ||
         cmd == SW_SHOWMINIMIZED || cmd == SW_SHOWDEFAULT;
}

void Hide(HWND hwnd) {
  {
    auto lock = D().Lock();
    WindowRecord* w = D().Find(hwnd);
    if (!w) return;
    w->style &= ~WS_VISIBLE;
  }
  const HWND focus = GetFocus();
  if (focus && (focus == hwnd || IsChild(hwnd, focus))) SetFocus(nullptr);
  detail::ActivateNextAfter(hwnd);
}

void Show(HWND hwnd) {
  auto lock = D().Lock();
  WindowRecord* w = D().Find(hwnd);
  if (!w) return;
  w->style |= WS_VISIBLE;
  detail::InvalidateAll(*w);
}

// Directly below `after` among the siblings, or where the special insert-after handles say.
void Restack(WindowRecord& w, HWND after) {
  auto& list = D().Siblings(w);
  if (after == HWND_TOP) {
    detail::RaiseWindow(w.handle);
  } else if (after == HWND_TOPMOST) {
    if (!w.parent) w.exStyle |= WS_EX_TOPMOST;
    detail::RaiseWindow(w.handle);
  } else if (after == HWND_NOTOPMOST) {
    w.exStyle &= ~WS_EX_TOPMOST;
    detail::RaiseWindow(w.handle);
  } else if (after == HWND_BOTTOM) {
    list.erase(std::remove(list.begin(), list.end(), w.handle), list.end());
    list.push_back(w.handle);
  } else if (after != w.handle && std::find(list.begin(), list.end(), after) != list.end()) {
    list.erase(std::remove(list.begin(), list.end(), w.handle), list.end());
    list.insert(std::find(list.begin(), list.end(), after) + 1, w.handle);
  }
}

}  // namespace

BOOL ShowWindow(HWND hwnd, int cmd) {
  bool wasVisible = false;
  bool topLevel = false;
  bool activatable = false;
  ShowState state = ShowState::kNormal;
  {
    auto lock = D().Lock();
    WindowRecord* w = D().Find(hwnd);
    if (!w) {
      detail::SetError(ERROR_INVALID_WINDOW_HANDLE);
      return FALSE;
    }
    wasVisible = (w->style & WS_VISIBLE) != 0;
    topLevel = w->parent == nullptr;
    activatable = !(w->exStyle & WS_EX_NOACTIVATE);
    state = detail::ShowStateOf(*w);
  }
  if (cmd == SW_HIDE) {
    if (wasVisible) {
      detail::Send(hwnd, WM_SHOWWINDOW, FALSE, 0);
      Hide(hwnd);
    }
    return wasVisible;
  }
  if (!wasVisible) {
    detail::Send(hwnd, WM_SHOWWINDOW, TRUE, 0);
    Show(hwnd);
  }
  switch (cmd) {
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE:
    case SW_SHOWMINNOACTIVE: detail::ApplyShowState(hwnd, ShowState::kMinimized, false); break;
    case SW_SHOWMAXIMIZED: detail::ApplyShowState(hwnd, ShowState::kMaximized, false); break;
    case SW_SHOWNORMAL:
    case SW_SHOWDEFAULT:
      if (state != ShowState::kNormal) detail::ApplyShowState(hwnd, ShowState::kNormal, false);
      break;
    case SW_RESTORE:
      if (state != ShowState::kNormal) detail::ApplyShowState(hwnd, ShowState::kNormal, true);
      break;
    default: break;
  }
  if (topLevel && IsWindow(hwnd)) {
    if (cmd == SW_MINIMIZE || cmd == SW_SHOWMINNOACTIVE) {
      detail::ActivateNextAfter(hwnd);
    } else if (Activates(cmd) && activatable) {
      detail::Activate(hwnd, WA_ACTIVE);
    }
  }
  return wasVisible;
}

BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags) {
  RECT rect{};
  bool topLevel = false;
  bool wasVisible = false;
  {
    auto lock = D().Lock();
    WindowRecord* w = D().Find(hwnd);
    if (!w) {
      detail::SetError(ERROR_INVALID_WINDOW_HANDLE);
      return FALSE;
    }
    rect = w->rect;
    if (!(flags & SWP_NOMOVE)) {
      rect.right += x - rect.left;
      rect.bottom += y - rect.top;
      rect.left = x;
      rect.top = y;
    }
    if (!(flags & SWP_NOSIZE)) {
      rect.right = rect.left + std::max(cx, 0);
      rect.bottom = rect.top + std::max(cy, 0);
    }
    if (!(flags & SWP_NOZORDER)) Restack(*w, insertAfter);
    topLevel = w->parent == nullptr;
    wasVisible = (w->style & WS_VISIBLE) != 0;
  }
  detail::ApplyRect(hwnd, rect, IsZoomed(hwnd) ? SIZE_MAXIMIZED : SIZE_RESTORED);
  if ((flags & SWP_SHOWWINDOW) && !wasVisible) Show(hwnd);
  if ((flags & SWP_HIDEWINDOW) && wasVisible) Hide(hwnd);
  if (topLevel && !(flags & (SWP_NOACTIVATE | SWP_HIDEWINDOW)) && IsWindowVisible(hwnd)) {
    detail::Activate(hwnd, WA_ACTIVE);
  }
  return TRUE;
}

BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL) {
  return SetWindowPos(hwnd, nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL BringWindowToTop(HWND hwnd) { return SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE); }

}  // namespace win
