// Sending, posting, the pump and the default window procedure.
#include <algorithm>

#include <win/Gdi.h>
#include <win/Input.h>
#include <win/Message.h>
#include <win/TestControl.h>

#include "Desktop.h"

namespace win {

using detail::D;
using detail::WindowRecord;

namespace {

// A range of 0 to 0 means no filter, as in the Windows call.
bool InRange(UINT msg, UINT low, UINT high) { return (low == 0 && high == 0) || (msg >= low && msg <= high); }

// Upper limit on rounds, so PumpMessages returns even when handlers post new messages in every
// round.
constexpr int kPumpRounds = 1000;

bool Matches(HWND filter, HWND hwnd) { return !filter || hwnd == filter || IsChild(filter, hwnd); }

// Shown windows of the calling thread with an update region, bottom window first and parents
// before their children, so a pass paints what lies beneath before what covers it.
void CollectPaint(const std::vector<HWND>& list, DWORD thread, std::vector<HWND>& out) {
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    WindowRecord* w = D().Find(*it);
    // A hidden window cuts off its whole subtree. A window of another thread is not listed itself,
    // but its children are still visited because they may belong to this thread.
    if (!w || !(w->style & WS_VISIBLE)) continue;
    if (w->thread == thread && !w->update.IsEmpty()) out.push_back(*it);
    CollectPaint(w->children, thread, out);
  }
}

// Asked again just before each paint, since an earlier handler in the same pass may have
// validated, hidden or destroyed the window.
bool NeedsPaint(HWND hwnd) {
  auto lock = D().Lock();
  WindowRecord* w = D().Find(hwnd);
  return w && detail::IsShown(*w) && !w->update.IsEmpty();
}

bool TakePosted(MSG* msg) {
  auto lock = D().Lock();
  auto it = D().queues.find(detail::ThreadId());
  if (it == D().queues.end() || it->second.empty()) return false;
  *msg = it->second.front();
  it->second.pop_front();
  return true;
}

size_t QueueLength() {
  auto lock = D().Lock();
  auto it = D().queues.find(detail::ThreadId());
  return it == D().queues.end() ? 0 : it->second.size();
}

}  // namespace

LRESULT SendMessageW(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (!IsWindow(hwnd)) {
    detail::SetError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  return detail::Send(hwnd, msg, wParam, lParam);
}

BOOL PostMessageW(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  auto lock = D().Lock();
  WindowRecord* w = D().Find(hwnd);
  // A window already being destroyed takes no new messages.
  if (!w || w->destroying) {
    detail::SetError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  // The message joins the queue of the thread that owns the window, not that of the caller, and
  // keeps the cursor position of the moment of posting.
  D().queues[w->thread].push_back(MSG{hwnd, msg, wParam, lParam, 0, D().cursor});
  return TRUE;
}

BOOL PeekMessageW(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeFlags) {
  if (!msg) return FALSE;
  auto lock = D().Lock();
  const DWORD thread = detail::ThreadId();
  auto& queue = D().queues[thread];
  for (auto it = queue.begin(); it != queue.end(); ++it) {
    if (Matches(hwnd, it->hwnd) && InRange(it->message, filterMin, filterMax)) {
      *msg = *it;
      // The message has been copied out by now. Erasing invalidates the iterator, so the function
      // returns at once.
      if (removeFlags & PM_REMOVE) queue.erase(it);
      return TRUE;
    }
  }
  // Painting comes last: it is reported only when no posted message passes the filter, and it is
  // made up from the update regions, not taken from the queue.
  if (!InRange(WM_PAINT, filterMin, filterMax)) return FALSE;
  std::vector<HWND> paint;
  CollectPaint(D().topLevel, thread, paint);
  for (HWND h : paint) {
    if (Matches(hwnd, h)) {
      // WM_PAINT stays until the window is validated.
      *msg = MSG{h, WM_PAINT, 0, 0, 0, D().cursor};
      return TRUE;
    }
  }
  return FALSE;
}

LRESULT DispatchMessageW(const MSG* msg) {
  // A message without a window has no procedure to go to and is dropped.
  if (!msg || !msg->hwnd) return 0;
  return detail::Send(msg->hwnd, msg->message, msg->wParam, msg->lParam, true);
}

int PumpMessages() {
  int delivered = 0;
  // Each round delivers what was queued when it began; messages posted meanwhile wait for the
  // next round, so a handler that keeps posting to itself cannot hold the pump for ever.
  for (int round = 0; round < kPumpRounds; ++round) {
    MSG msg;
    // The count is read once, when the round begins. With 3 messages queued and a handler that
    // posts 1 more, this loop delivers 3 and leaves 1 for the next round.
    for (size_t n = QueueLength(); n > 0 && TakePosted(&msg); --n) {
      DispatchMessageW(&msg);
      ++delivered;
    }
    std::vector<HWND> paint;
    {
      auto lock = D().Lock();
      CollectPaint(D().topLevel, detail::ThreadId(), paint);
    }
    // Handlers run without the lock taken above, on a list that may have gone stale, hence the
    // check for each window.
    for (HWND h : paint) {
      if (!NeedsPaint(h)) continue;
      detail::Send(h, WM_PAINT, 0, 0, true);
      ++delivered;
    }
    // Only queued messages call for another round. A window that stays invalid after its WM_PAINT
    // does not keep the pump going.
    if (QueueLength() == 0) break;
  }
  return delivered;
}

LRESULT DefWindowProcW(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    // CreateWindowExW takes 0 here as a refusal and destroys the window.
    case WM_NCCREATE: return TRUE;
    case WM_NCACTIVATE: {
      auto lock = D().Lock();
      if (WindowRecord* w = D().Find(hwnd)) w->captionActive = wParam != 0;
      return TRUE;
    }
    case WM_ACTIVATE:
      // A non-zero high word means the window is minimised, and then focus stays where it is.
      // Focus already inside the window is also left alone, so activation does not take it from a
      // child control.
      if (LOWORD(wParam) != WA_INACTIVE && HIWORD(wParam) == 0) {
        const HWND focus = GetFocus();
        if (!focus || (focus != hwnd && !IsChild(hwnd, focus))) SetFocus(hwnd);
      }
      return 0;
    case WM_MOUSEACTIVATE: {
      // A child asks its parent first. Where the parent also ends up here, the question climbs to
      // the top-level window, and MA_ACTIVATE is the answer when no ancestor gives another.
      const HWND parent = (GetWindowLongW(hwnd, GWL_STYLE) & WS_CHILD) ? GetParent(hwnd) : nullptr;
      const LRESULT answer = parent ? SendMessageW(parent, WM_MOUSEACTIVATE, wParam, lParam) : 0;
      return answer ? answer : MA_ACTIVATE;
    }
    case WM_PAINT: {
      PAINTSTRUCT ps;
      // The empty paint cycle is there to validate the window; otherwise PeekMessageW would report
      // WM_PAINT for it again and again.
      BeginPaint(hwnd, &ps);
      EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_CLOSE: DestroyWindow(hwnd); return 0;
    case WM_ERASEBKGND: return 0;
    default: return 0;
  }
}

LRESULT CallWindowProcW(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  return proc ? proc(hwnd, msg, wParam, lParam) : 0;
}

namespace test {

std::vector<LoggedMessage> GetMessageLog() {
  auto lock = D().Lock();
  // Returned by value, so the caller's list does not change with later traffic.
  return D().messageLog;
}

void ClearMessageLog() {
  auto lock = D().Lock();
  D().messageLog.clear();
}

}  // namespace test

}  // namespace win
