// Injected mouse and keyboard input.
#include <win/Input.h>
#include <win/TestControl.h>

#include "Desktop.h"

namespace win::test {

using detail::D;
using detail::WindowRecord;

namespace {

// Where a mouse message goes and what it carries. A null hwnd means that nothing takes the input.
struct Target {
  HWND hwnd = nullptr;
  bool captured = false;
  bool client = true;  // false: over the frame, so non-client messages with screen coordinates
  WPARAM hit = HTCLIENT;
  LPARAM lParam = 0;
};

// The capture holder (the foreground thread's first), else the window under the point.
Target MouseTarget(POINT screen) {
  auto lock = D().Lock();
  Target t;
  auto fg = D().captures.find(D().foregroundThread);
  // Released captures stay in the map as null, so the holder is tested with Find and not just by
  // the presence of an entry.
  if (fg != D().captures.end() && D().Find(fg->second)) {
    t.hwnd = fg->second;
  } else {
    for (const auto& [thread, capture] : D().captures) {
      if (D().Find(capture)) {
        t.hwnd = capture;
        break;
      }
    }
  }
  const bool captured = t.hwnd != nullptr;
  t.captured = captured;
  if (!captured) t.hwnd = WindowFromPoint(screen);
  WindowRecord* w = D().Find(t.hwnd);
  if (!w) return Target{};
  // A disabled window takes no input (its disabled children were passed over by the hit test).
  if (!captured) {
    // Only the root needs testing here. A disabled child is skipped by the hit test, so its parent
    // receives the input instead.
    const WindowRecord* root = D().Find(detail::RootOf(t.hwnd));
    if (!root || (root->style & WS_DISABLED)) return Target{};
  }
  const RECT client = detail::ClientScreenRect(*w);
  if (captured || detail::Contains(client, screen)) {
    // Under capture these are client coordinates even outside the window, and may be negative:
    // client.left 100 and screen.x 90 give -10, stored as 0xFFF6. Handlers must read the halves as
    // signed.
    t.lParam = MAKELPARAM(screen.x - client.left, screen.y - client.top);
  } else {
    t.client = false;
    // The caption is whatever lies above the client area within its left and right edges, the top
    // border included. The rest of the frame counts as HTBORDER.
    const bool inCaption = (w->style & WS_CAPTION) == WS_CAPTION && screen.y < client.top &&
                           screen.x >= client.left && screen.x < client.right;
    t.hit = inCaption ? HTCAPTION : HTBORDER;
    t.lParam = MAKELPARAM(screen.x, screen.y);
  }
  return t;
}

// Read after the injector has updated the key state, so a button's own flag is set in its down
// message and absent from its up message.
WPARAM MouseKeys() {
  WPARAM keys = 0;
  if (GetKeyState(VK_LBUTTON) < 0) keys |= MK_LBUTTON;
  if (GetKeyState(VK_RBUTTON) < 0) keys |= MK_RBUTTON;
  if (GetKeyState(VK_MBUTTON) < 0) keys |= MK_MBUTTON;
  if (GetKeyState(VK_SHIFT) < 0) keys |= MK_SHIFT;
  if (GetKeyState(VK_CONTROL) < 0) keys |= MK_CONTROL;
  return keys;
}

int ButtonKey(MouseButton b) {
  return b == MouseButton::kLeft ? VK_LBUTTON : b == MouseButton::kRight ? VK_RBUTTON : VK_MBUTTON;
}

// Client messages of a button; the non-client ones lie at a fixed distance below them.
UINT ButtonMessage(MouseButton b, int kind) {  // kind: 0 down, 1 up, 2 double click
  const UINT base = b == MouseButton::kLeft    ? WM_LBUTTONDOWN
                    : b == MouseButton::kRight ? WM_RBUTTONDOWN
                                               : WM_MBUTTONDOWN;
  // Down, up and double click are consecutive message numbers for each button: WM_RBUTTONDOWN,
  // 0x204, plus 2 is WM_RBUTTONDBLCLK, 0x206.
  return base + static_cast<UINT>(kind);
}

// The distance is 0x201 - 0xA1 = 0x160, so WM_RBUTTONUP, 0x205, becomes 0xA5, which is
// WM_NCRBUTTONUP.
UINT NonClient(UINT clientMsg) { return clientMsg - (WM_LBUTTONDOWN - WM_NCLBUTTONDOWN); }

void Prepare(POINT screen, UINT modifiers) {
  // Modifiers and cursor are set before a message goes out, so a handler that asks for them sees
  // values that agree with it.
  if (modifiers != kKeepModifiers) SetModifiers(modifiers);
  SetCursorPos(screen.x, screen.y);
}

void SetKey(int vk, bool down) {
  auto lock = D().Lock();
  D().keysDown[vk] = down;
}

HWND KeyTarget() {
  auto lock = D().Lock();
  // Keys go to the focus window, or to the active one when nothing has the focus.
  return D().focus ? D().focus : D().active;
}

bool SystemKey(int vk) {
  // Alt together with Ctrl is not a system combination, but the Alt key itself and F10 count as
  // system keys in either case.
  return (GetKeyState(VK_MENU) < 0 && GetKeyState(VK_CONTROL) >= 0) || vk == VK_MENU || vk == VK_F10;
}

LPARAM KeyParam(bool up) {
  // Bit 0 is a repeat count of 1, bit 29 says Alt is down, and bits 30 and 31 mark a release. A
  // key released without Alt gives 0xC0000001; the scan code bits stay 0.
  LPARAM lp = 1;
  if (GetKeyState(VK_MENU) < 0) lp |= LPARAM{1} << 29;
  if (up) lp |= (LPARAM{1} << 30) | (LPARAM{1} << 31);
  return lp;
}

// Client message at client coordinates, or its non-client twin with the hit code over a frame.
HWND Deliver(const Target& t, UINT clientMsg, UINT nonClientMsg) {
  if (t.client) {
    detail::Send(t.hwnd, clientMsg, MouseKeys(), t.lParam);
  } else {
    detail::Send(t.hwnd, nonClientMsg, t.hit, t.lParam);
  }
  return t.hwnd;
}

}  // namespace

HWND InjectMouseMove(POINT screen, UINT modifiers) {
  Prepare(screen, modifiers);
  const Target t = MouseTarget(screen);
  return t.hwnd ? Deliver(t, WM_MOUSEMOVE, WM_NCMOUSEMOVE) : nullptr;
}

HWND InjectMouseDown(POINT screen, MouseButton button, UINT modifiers, bool doubleClick) {
  Prepare(screen, modifiers);
  // The key goes down before the target is sought, and stays down even if the press finds no
  // window or is eaten.
  SetKey(ButtonKey(button), true);
  Target t = MouseTarget(screen);
  if (!t.hwnd) return nullptr;
  // With a capture in place the press goes straight to the holder, without the activation
  // question.
  if (!t.captured) {
    const HWND root = GetAncestor(t.hwnd, GA_ROOT);
    if (root != GetActiveWindow() && !(GetWindowLongW(root, GWL_EXSTYLE) & WS_EX_NOACTIVATE)) {
      const UINT msg = ButtonMessage(button, 0);
      // To the window under the cursor; the default procedure asks the parent of a child.
      const LRESULT answer = detail::Send(t.hwnd, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(root),
                                          MAKELPARAM(static_cast<int>(t.hit), static_cast<int>(msg)));
      // The answer holds two independent choices: whether to activate, and whether to swallow the
      // press. MA_ACTIVATEANDEAT activates the root and still returns null, as no button message
      // is sent.
      if (answer == MA_ACTIVATE || answer == MA_ACTIVATEANDEAT) detail::Activate(root, WA_CLICKACTIVE);
      if (answer == MA_ACTIVATEANDEAT || answer == MA_NOACTIVATEANDEAT) return nullptr;
      // Activation may have moved or closed windows: look again.
      t = MouseTarget(screen);
      if (!t.hwnd) return nullptr;
    }
  }
  bool dbl = false;
  if (doubleClick) {
    auto lock = D().Lock();
    WindowRecord* w = D().Find(t.hwnd);
    // Only classes with CS_DBLCLKS get the double click message; for others the second press is an
    // ordinary down.
    dbl = w && (w->classStyle & CS_DBLCLKS);
  }
  const UINT msg = ButtonMessage(button, dbl ? 2 : 0);
  return Deliver(t, msg, NonClient(msg));
}

HWND InjectMouseUp(POINT screen, MouseButton button, UINT modifiers) {
  Prepare(screen, modifiers);
  SetKey(ButtonKey(button), false);
  // The target is sought anew, so the release can reach another window than the press did, for
  // example one that took the capture meanwhile.
  const Target t = MouseTarget(screen);
  if (!t.hwnd) return nullptr;
  const UINT msg = ButtonMessage(button, 1);
  return Deliver(t, msg, NonClient(msg));
}

HWND InjectClick(POINT screen, MouseButton button, UINT modifiers) {
  // The result of the press is ignored: the release is sent even when the press was eaten, and its
  // window is the one returned.
  InjectMouseDown(screen, button, modifiers);
  return InjectMouseUp(screen, button, modifiers);
}

HWND InjectKeyDown(int virtualKey) {
  // Set before SystemKey is asked, so pressing Ctrl while Alt is held already counts as Alt with
  // Ctrl and arrives as WM_KEYDOWN.
  SetKey(virtualKey, true);
  const HWND target = KeyTarget();
  if (!target) return nullptr;
  detail::Send(target, SystemKey(virtualKey) ? WM_SYSKEYDOWN : WM_KEYDOWN, static_cast<WPARAM>(virtualKey),
               KeyParam(false));
  return target;
}

HWND InjectKeyUp(int virtualKey) {
  // Decided while the key is still down, to match the press: releasing Ctrl with Alt held gives
  // WM_KEYUP, where asking after the release would give WM_SYSKEYUP.
  const bool system = SystemKey(virtualKey);
  SetKey(virtualKey, false);
  const HWND target = KeyTarget();
  if (!target) return nullptr;
  detail::Send(target, system ? WM_SYSKEYUP : WM_KEYUP, static_cast<WPARAM>(virtualKey), KeyParam(true));
  return target;
}

// Sends just the character and leaves the key state alone; Alt without Ctrl turns it into
// WM_SYSCHAR.
HWND InjectChar(WCHAR ch) {
  const HWND target = KeyTarget();
  if (!target) return nullptr;
  const bool system = GetKeyState(VK_MENU) < 0 && GetKeyState(VK_CONTROL) >= 0;
  detail::Send(target, system ? WM_SYSCHAR : WM_CHAR, static_cast<WPARAM>(ch), KeyParam(false));
  return target;
}

void ResetDesktop() { D().Reset(); }

}  // namespace win::test
