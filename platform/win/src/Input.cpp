// Capture, focus, hit testing, key state, the cursor and beeps.
#include <limits>

#include <win/Input.h>
#include <win/TestControl.h>

#include "Desktop.h"

namespace win {

using detail::D;
using detail::WindowRecord;

namespace {

// Inside the window's rectangle and, when it has one, its region (window coordinates).
bool HitsShape(const WindowRecord& w, POINT screen) {
  const RECT r = detail::ScreenRect(w);
  if (!detail::Contains(r, screen)) return false;
  // The region counts from the window's corner, so a point in a hole of the region misses the
  // window and can hit what lies beneath.
  return !w.region || w.region->Contains(screen.x - r.left, screen.y - r.top);
}

HWND DeepestChild(HWND hwnd, POINT screen) {
  WindowRecord* w = D().Find(hwnd);
  // A point on the frame belongs to the window itself, as children exist only within the client
  // area.
  if (!w || !detail::Contains(detail::ClientScreenRect(*w), screen)) return hwnd;
  for (HWND c : w->children) {
    WindowRecord* cw = D().Find(c);
    if (!cw || !(cw->style & WS_VISIBLE) || (cw->style & WS_DISABLED) || detail::IsLayeredTransparent(*cw))
      continue;
    // Children come topmost first and the first hit decides; lower siblings are not tried. When no
    // child qualifies, the window itself is the answer.
    if (HitsShape(*cw, screen)) return DeepestChild(c, screen);
  }
  return hwnd;
}

bool IsInside(HWND root, HWND h) { return h && (h == root || IsChild(root, h)); }

bool KeyDown(int vk) {
  auto& keys = D().keysDown;
  auto down = [&](int k) {
    auto it = keys.find(k);
    return it != keys.end() && it->second;
  };
  switch (vk) {
    // The general code is down if it or its left or right variant is. The reverse does not hold:
    // VK_SHIFT being down says nothing about VK_LSHIFT.
    case VK_SHIFT: return down(VK_SHIFT) || down(VK_LSHIFT) || down(VK_RSHIFT);
    case VK_CONTROL: return down(VK_CONTROL) || down(VK_LCONTROL) || down(VK_RCONTROL);
    case VK_MENU: return down(VK_MENU) || down(VK_LMENU) || down(VK_RMENU);
    default: return down(vk);
  }
}

}  // namespace

namespace detail {

void ForgetInputOf(HWND hwnd) {
  std::vector<HWND> losers;
  HWND lostFocus = nullptr;
  {
    auto lock = D().Lock();
    for (auto& [thread, capture] : D().captures) {
      // Covers descendants as well, so this has to run while the window tree is still in place.
      // Send also needs the records to deliver the messages.
      if (IsInside(hwnd, capture)) {
        losers.push_back(capture);
        capture = nullptr;
      }
    }
    if (IsInside(hwnd, D().focus)) {
      lostFocus = D().focus;
      D().focus = nullptr;
    }
  }
  // Sent after the lock is released and the state cleared, so handlers already find the capture
  // and focus gone.
  for (HWND h : losers) Send(h, WM_CAPTURECHANGED, 0, 0);
  if (lostFocus) Send(lostFocus, WM_KILLFOCUS, 0, 0);
}

}  // namespace detail

HWND SetCapture(HWND hwnd) {
  HWND old = nullptr;
  {
    auto lock = D().Lock();
    if (!D().Find(hwnd)) {
      detail::SetError(ERROR_INVALID_WINDOW_HANDLE);
      return nullptr;
    }
    // Capture is kept per calling thread, so taking it here leaves another thread's holder in
    // place.
    HWND& slot = D().captures[detail::ThreadId()];
    old = slot;
    slot = hwnd;
  }
  // The loser hears of it after the change, so GetCapture there already answers the new holder.
  if (old && old != hwnd) detail::Send(old, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(hwnd));
  return old;
}

HWND GetCapture() {
  auto lock = D().Lock();
  auto it = D().captures.find(detail::ThreadId());
  return it == D().captures.end() ? nullptr : it->second;
}

BOOL ReleaseCapture() {
  HWND old = nullptr;
  {
    auto lock = D().Lock();
    auto it = D().captures.find(detail::ThreadId());
    if (it != D().captures.end()) {
      old = it->second;
      // Cleared before the message goes out, so GetCapture in the handler answers null. The entry
      // itself stays in the map.
      it->second = nullptr;
    }
  }
  if (old) detail::Send(old, WM_CAPTURECHANGED, 0, 0);
  return TRUE;
}

HWND SetFocus(HWND hwnd) {
  if (hwnd && !IsWindow(hwnd)) {
    detail::SetError(ERROR_INVALID_WINDOW_HANDLE);
    return nullptr;
  }
  // Focus belongs in the active window's tree, so a window elsewhere has its tree activated first.
  // This runs handlers, which may destroy the window; hence the second IsWindow test.
  if (hwnd && GetAncestor(hwnd, GA_ROOT) != GetActiveWindow()) detail::Activate(hwnd, WA_ACTIVE);
  if (hwnd && !IsWindow(hwnd)) return nullptr;
  HWND old = nullptr;
  {
    auto lock = D().Lock();
    old = D().focus;
    // Activation may have given the window the focus already; then no further messages are sent.
    if (old == hwnd) return old;
    D().focus = hwnd;
  }
  if (old && IsWindow(old)) detail::Send(old, WM_KILLFOCUS, reinterpret_cast<WPARAM>(hwnd), 0);
  // The WM_KILLFOCUS handler may move the focus elsewhere, so the new holder is told only if it
  // still has it. Each message carries the other window in wParam.
  if (hwnd && GetFocus() == hwnd) detail::Send(hwnd, WM_SETFOCUS, reinterpret_cast<WPARAM>(old), 0);
  return old;
}

HWND GetFocus() {
  auto lock = D().Lock();
  return D().focus;
}

// Returns the deepest window at the point. Disabled top-level windows are found too, and
// MouseTarget turns them away itself.
HWND WindowFromPoint(POINT point) {
  auto lock = D().Lock();
  for (HWND h : D().topLevel) {
    WindowRecord* w = D().Find(h);
    if (!w || !(w->style & WS_VISIBLE) || detail::IsLayeredTransparent(*w)) continue;
    if (HitsShape(*w, point)) return DeepestChild(h, point);
  }
  return nullptr;
}

SHORT GetKeyState(int virtualKey) {
  auto lock = D().Lock();
  // The lowest SHORT, -32768, has the high bit set, so callers test for a value below 0. No toggle
  // state is reported in the low bit.
  return KeyDown(virtualKey) ? std::numeric_limits<SHORT>::min() : SHORT{0};
}

SHORT GetAsyncKeyState(int virtualKey) { return GetKeyState(virtualKey); }

BOOL GetCursorPos(LPPOINT point) {
  if (!point) return FALSE;
  auto lock = D().Lock();
  *point = D().cursor;
  return TRUE;
}

BOOL SetCursorPos(int x, int y) {
  auto lock = D().Lock();
  D().cursor = POINT{x, y};
  return TRUE;
}

HCURSOR LoadCursorW(HINSTANCE instance, LPCWSTR name) {
  // A name up to 0xFFFF is a resource number, a larger one a pointer to text. IDC_ARROW, 0x7F00,
  // gives 0x3000000 + 0x7F000 = 0x307F000, the same handle on each load, so cursors can be
  // compared.
  const auto id = reinterpret_cast<uintptr_t>(name);
  // Only the system cursors live here; the toolkit keeps its own.
  if (instance || id == 0 || id > 0xFFFF) return nullptr;
  return reinterpret_cast<HCURSOR>(uintptr_t{0x3000000} + id * 16);
}

HCURSOR SetCursor(HCURSOR cursor) {
  auto lock = D().Lock();
  HCURSOR old = D().currentCursor;
  D().currentCursor = cursor;
  return old;
}

HCURSOR GetCursor() {
  auto lock = D().Lock();
  return D().currentCursor;
}

BOOL MessageBeep(UINT type) {
  auto lock = D().Lock();
  D().beepLog.push_back(type);
  return TRUE;
}

namespace test {

void SetModifiers(UINT modifiers) {
  auto lock = D().Lock();
  auto& keys = D().keysDown;
  // The sided keys must go too: with VK_LSHIFT still down, KeyDown would report Shift even after
  // it is switched off below.
  for (int vk : {VK_LSHIFT, VK_RSHIFT, VK_LCONTROL, VK_RCONTROL, VK_LMENU, VK_RMENU}) keys.erase(vk);
  keys[VK_SHIFT] = (modifiers & kShift) != 0;
  keys[VK_CONTROL] = (modifiers & kControl) != 0;
  keys[VK_MENU] = (modifiers & kAlt) != 0;
}

UINT GetModifiers() {
  auto lock = D().Lock();
  return (KeyDown(VK_SHIFT) ? kShift : 0) | (KeyDown(VK_CONTROL) ? kControl : 0) |
         (KeyDown(VK_MENU) ? kAlt : 0);
}

std::vector<UINT> GetBeepLog() {
  auto lock = D().Lock();
  // Returns a copy made under the lock, so later beeps do not change what the caller holds.
  return D().beepLog;
}

void ClearBeepLog() {
  auto lock = D().Lock();
  D().beepLog.clear();
}

}  // namespace test

}  // namespace win
