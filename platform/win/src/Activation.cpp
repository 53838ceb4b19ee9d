// The active window, the foreground thread and the activation sequence.
#include <win/Input.h>
#include <win/TestControl.h>

#include "Desktop.h"

namespace win {

using detail::D;
using detail::WindowRecord;

namespace {

// The thread that stands for another application; no thread of this process has it.
constexpr DWORD kOtherApplicationThread = 1;

// Returns a copy, so the caller can send messages after the lock is released; a window procedure
// may create or destroy windows while the caller loops.
std::vector<HWND> TopLevelOfThread(DWORD thread) {
  auto lock = D().Lock();
  std::vector<HWND> out;
  for (HWND h : D().topLevel) {
    WindowRecord* w = D().Find(h);
    if (w && w->thread == thread) out.push_back(h);
  }
  return out;
}

// The state goes in the low word and the minimised flag in the high word: WA_ACTIVE (1) for a
// minimised window gives 0x00010001.
WPARAM ActivateParam(HWND hwnd, WORD state) { return MAKEWPARAM(state, IsIconic(hwnd) ? 1 : 0); }

// The Win32 order: the old window deactivates (WM_NCACTIVATE, WM_ACTIVATE), the applications
// change (WM_ACTIVATEAPP to every top-level window of the losing, then of the gaining thread),
// the focus leaves the old window, and the new window activates (WM_NCACTIVATE, WM_ACTIVATE).
void Switch(HWND target, WORD how, DWORD newThread) {
  HWND old = nullptr;
  DWORD oldThread = 0;
  {
    auto lock = D().Lock();
    old = D().active;
    oldThread = D().foregroundThread;
    // Activating the window that is already active sends no messages and only raises it.
    if (old == target && oldThread == newThread) {
      if (target) detail::RaiseWindow(target);
      return;
    }
  }
  // Messages go out with the lock released, because window procedures run inside the send and may
  // call back into this code.
  if (old && old != target && IsWindow(old)) {
    detail::Send(old, WM_NCACTIVATE, FALSE, reinterpret_cast<LPARAM>(target));
    detail::Send(old, WM_ACTIVATE, ActivateParam(old, WA_INACTIVE), reinterpret_cast<LPARAM>(target));
  }
  {
    auto lock = D().Lock();
    // Looked up again because the deactivation handlers may have destroyed the target; the desktop
    // is then left with no active window.
    D().active = target && D().Find(target) ? target : nullptr;
    D().foregroundThread = newThread;
    if (D().active) detail::RaiseWindow(target);
  }
  // Skipped when activation moves between windows of one thread. Each message carries the other
  // thread's ID in lParam.
  if (oldThread != newThread) {
    if (oldThread) {
      for (HWND h : TopLevelOfThread(oldThread)) detail::Send(h, WM_ACTIVATEAPP, FALSE, newThread);
    }
    for (HWND h : TopLevelOfThread(newThread)) detail::Send(h, WM_ACTIVATEAPP, TRUE, oldThread);
  }
  const HWND focus = GetFocus();
  // Focus is read only now, so if a handler has already moved it out of the old window, it stays
  // where it was put.
  if (focus && old && (focus == old || IsChild(old, focus)) && old != target) {
    {
      auto lock = D().Lock();
      // Cleared before the send, so the handler of WM_KILLFOCUS already sees no focus window.
      D().focus = nullptr;
    }
    detail::Send(focus, WM_KILLFOCUS, reinterpret_cast<WPARAM>(target), 0);
  }
  if (target && target != old && IsWindow(target)) {
    detail::Send(target, WM_NCACTIVATE, TRUE, reinterpret_cast<LPARAM>(old));
    detail::Send(target, WM_ACTIVATE, ActivateParam(target, how), reinterpret_cast<LPARAM>(old));
  }
}

}  // namespace

namespace detail {

// A child is replaced by its root, and the foreground thread becomes that window's thread,
// whichever thread calls.
void Activate(HWND newActive, WORD how) {
  DWORD thread = 0;
  {
    auto lock = D().Lock();
    newActive = RootOf(newActive);
    WindowRecord* w = D().Find(newActive);
    if (!w) return;
    thread = w->thread;
  }
  Switch(newActive, how, thread);
}

// Does nothing unless the leaving window is the active one. Its owner is preferred, then the first
// usable top-level window of the foreground thread.
void ActivateNextAfter(HWND leaving) {
  HWND next = nullptr;
  DWORD thread = 0;
  {
    auto lock = D().Lock();
    if (!leaving || D().active != leaving) return;
    WindowRecord* w = D().Find(leaving);
    thread = D().foregroundThread;
    auto usable = [&](HWND h) {
      WindowRecord* c = D().Find(h);
      return c && h != leaving && !c->destroying && (c->style & WS_VISIBLE) &&
             !(c->style & (WS_MINIMIZE | WS_DISABLED)) && !(c->exStyle & WS_EX_NOACTIVATE);
    };
    if (w && w->owner && usable(w->owner)) {
      next = w->owner;
    } else {
      for (HWND h : D().topLevel) {
        if (usable(h) && D().Find(h)->thread == thread) {
          next = h;
          break;
        }
      }
    }
    // An owner may belong to another thread. With no candidate the thread stays the same, so
    // activation is cleared without WM_ACTIVATEAPP.
    if (next) thread = D().Find(next)->thread;
  }
  Switch(next, WA_ACTIVE, thread);
}

}  // namespace detail

HWND SetActiveWindow(HWND hwnd) {
  const HWND old = GetActiveWindow();
  // Null clears the active window but keeps the foreground thread, so the application still counts
  // as active.
  if (!hwnd) {
    DWORD thread = 0;
    {
      auto lock = D().Lock();
      thread = D().foregroundThread;
    }
    Switch(nullptr, WA_ACTIVE, thread);
    return old;
  }
  if (!IsWindow(hwnd)) {
    detail::SetError(ERROR_INVALID_WINDOW_HANDLE);
    return nullptr;
  }
  detail::Activate(hwnd, WA_ACTIVE);
  return old;
}

HWND GetActiveWindow() {
  auto lock = D().Lock();
  return D().active;
}

BOOL SetForegroundWindow(HWND hwnd) {
  if (!IsWindow(hwnd)) return FALSE;
  detail::Activate(hwnd, WA_ACTIVE);
  return TRUE;
}

HWND GetForegroundWindow() { return GetActiveWindow(); }

namespace test {

// No window belongs to that thread, so the losing thread's windows get WM_ACTIVATEAPP and no
// window gains it.
void ActivateOtherApplication() { Switch(nullptr, WA_ACTIVE, kOtherApplicationThread); }

bool IsCaptionActive(HWND hwnd) {
  auto lock = D().Lock();
  WindowRecord* w = D().Find(hwnd);
  return w && w->captionActive;
}

}  // namespace test

}  // namespace win
