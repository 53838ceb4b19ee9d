#pragma once
// Not Windows calls: how tests and the demo drive and inspect the desktop.
#include <string>
#include <vector>

#include <win/Surface.h>
#include <win/Window.h>

namespace win::test {

// Forgets every window (without messages), class, menu, region, queue, log, capture, focus and
// activation, and restores the default monitor, the cursor at (0, 0), no key down and DCs that
// can be obtained. Handles from before stay invalid. Call it between tests.
void ResetDesktop();

struct MonitorConfig {
  RECT monitor;
  RECT work;
};
// Primary first; at least one. The default is one 1920 x 1080 monitor whose work area leaves 40
// pixels at the bottom.
void SetMonitors(const std::vector<MonitorConfig>& monitors);

// Modifier bits of injected input. kKeepModifiers leaves the key state as it is.
constexpr UINT kShift = 0x1;
constexpr UINT kControl = 0x2;
constexpr UINT kAlt = 0x4;
constexpr UINT kKeepModifiers = 0xFFFFFFFF;

enum class MouseButton { kLeft, kRight, kMiddle };

// Injected mouse input, at screen points. The cursor moves there and the modifier keys take the
// given state (unless kKeepModifiers). The message goes to the capture holder (foreground thread
// first), else to the window under the point unless its top-level window is disabled, in client
// coordinates (non-client messages with screen coordinates over a frame). A press on an inactive
// top-level window activates it (WM_MOUSEACTIVATE decides). Each answers the window that received
// the message, or null.
HWND InjectMouseMove(POINT screen, UINT modifiers = kKeepModifiers);
HWND InjectMouseDown(POINT screen, MouseButton button = MouseButton::kLeft, UINT modifiers = kKeepModifiers,
                     bool doubleClick = false);
HWND InjectMouseUp(POINT screen, MouseButton button = MouseButton::kLeft, UINT modifiers = kKeepModifiers);
// Press and release.
HWND InjectClick(POINT screen, MouseButton button = MouseButton::kLeft, UINT modifiers = kKeepModifiers);

// Keys go to the focus window, else to the active window. Modifier keys change the key state.
// WM_SYSKEYDOWN / WM_SYSKEYUP while Alt is down or for VK_MENU and VK_F10.
HWND InjectKeyDown(int virtualKey);
HWND InjectKeyUp(int virtualKey);
HWND InjectChar(WCHAR ch);
void SetModifiers(UINT modifiers);
UINT GetModifiers();

// Activation moves to a window of another application: the active window is gone and every
// caption of this process's windows deactivates.
void ActivateOtherApplication();

struct LoggedMessage {
  HWND hwnd;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  int depth;    // sends in progress on the thread when it was delivered, 0 for the outermost
  bool posted;  // delivered by the pump rather than sent
};
// Every message delivered to a window procedure, in order.
std::vector<LoggedMessage> GetMessageLog();
void ClearMessageLog();
std::vector<UINT> GetBeepLog();
void ClearBeepLog();

// Whether the window's caption is drawn active (what DefWindowProcW recorded for WM_NCACTIVATE).
bool IsCaptionActive(HWND hwnd);

void SetGetDCFails(bool fail);

struct MenuItem {
  UINT flags;  // MF_ bits: MF_SEPARATOR, MF_POPUP, MF_CHECKED, MF_GRAYED, MF_DISABLED
  UINT id;
  std::u16string text;
  HMENU submenu;
};
// Empty for an invalid handle.
std::vector<MenuItem> GetMenuItems(HMENU menu);

// The virtual screen: the desktop background, then the shown top-level windows bottom first, each
// with its frame, its client image and its children, clipped by its region and blended with its
// layered alpha. The image's (0, 0) is the virtual screen's top-left.
SurfacePtr CompositeDesktop();
bool WriteDesktopPNG(const std::string& path);

// Colours (0xAARRGGBB) the compositor uses.
constexpr uint32_t kDesktopColor = 0xFF3A6EA5;
constexpr uint32_t kFrameColor = 0xFFC0C0C0;
constexpr uint32_t kActiveCaptionColor = 0xFF0A246A;
constexpr uint32_t kInactiveCaptionColor = 0xFF808080;

}  // namespace win::test
