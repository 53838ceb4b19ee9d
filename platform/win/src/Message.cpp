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

bool InRange(UINT msg, UINT low, UINT high) { return (low == 0 && high == 0) || (msg >= low && msg <= high); }

bool Matches(HWND filter, HWND hwnd) { return !filter || hwnd == filter || IsChild(filter, hwnd); }

// Shown windows of the calling thread with an update region, bottom window first and parents
// before their children, so a pass paints what lies beneath before what covers it.
void CollectPaint(const std::vector<HWND>& list, DWORD thread, std::vector<HWND>& out) {
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    WindowRecord* w = D().Find(*it);
    if (!w || !(w->style & WS_VISIBLE)) continue;
    if (w->thread == thread && !w->update.IsEmpty()) out.push_back(*it);
    CollectPaint(w->children, thread, out);
  }
}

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

bool QueueEmpty() {
  auto lock = D().Lock();
  auto it = D().queues.find(detail::ThreadId());
  return it == D().queues.end() || it->second.empty();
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
  if (!w || w->destroying) {
    detail::SetError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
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
      if (removeFlags & PM_REMOVE) queue.erase(it);
      return TRUE;
    }
  }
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
  if (!msg || !msg->hwnd) return 0;
  return detail::Send(msg->hwnd, msg->message, msg->wParam, msg->lParam, true);
}

BOOL TranslateMessage(const MSG*) { return FALSE; }

int PumpMessages() {
  int delivered = 0;
  // A handler that keeps posting to itself would never let the pump return.
  for (int round = 0; round < 1000; ++round) {
    MSG msg;
    while (TakePosted(&msg)) {
      DispatchMessageW(&msg);
      ++delivered;
    }
    std::vector<HWND> paint;
    {
      auto lock = D().Lock();
      CollectPaint(D().topLevel, detail::ThreadId(), paint);
    }
    for (HWND h : paint) {
      if (!NeedsPaint(h)) continue;
      detail::Send(h, WM_PAINT, 0, 0, true);
      ++delivered;
    }
    if (QueueEmpty()) break;
  }
  return delivered;
}

LRESULT DefWindowProcW(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_NCCREATE:
      return TRUE;
    case WM_NCACTIVATE: {
      auto lock = D().Lock();
      if (WindowRecord* w = D().Find(hwnd)) w->captionActive = wParam != 0;
      return TRUE;
    }
    case WM_ACTIVATE:
      if (LOWORD(wParam) != WA_INACTIVE && HIWORD(wParam) == 0) {
        const HWND focus = GetFocus();
        if (!focus || (focus != hwnd && !IsChild(hwnd, focus))) SetFocus(hwnd);
      }
      return 0;
    case WM_MOUSEACTIVATE:
      return MA_ACTIVATE;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      BeginPaint(hwnd, &ps);
      EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_CLOSE:
      DestroyWindow(hwnd);
      return 0;
    case WM_ERASEBKGND:
      return 0;
    default:
      (void)lParam;
      return 0;
  }
}

LRESULT CallWindowProcW(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  return proc ? proc(hwnd, msg, wParam, lParam) : 0;
}

namespace test {

std::vector<LoggedMessage> GetMessageLog() {
  auto lock = D().Lock();
  return D().messageLog;
}

void ClearMessageLog() {
  auto lock = D().Lock();
  D().messageLog.clear();
}

}  // namespace test

}  // namespace win
