#pragma once
// The process-wide desktop: every window, class, queue, menu and region, and the input state.
// One recursive mutex guards it all; window procedures are always called with it released, so a
// procedure may call back into the desktop and other threads may post meanwhile.
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include <win/Gdi.h>
#include <win/Placement.h>
#include <win/TestControl.h>

#include "RectSet.h"
#include "WindowRecord.h"

namespace win::detail {

struct ClassRecord {
  WNDCLASSEXW wc{};
  std::u16string name;
};

struct MenuRecord {
  struct Item {
    UINT flags = 0;
    UINT id = 0;
    std::u16string text;
    HMENU submenu = nullptr;
  };
  std::vector<Item> items;
};

struct DCRecord {
  HWND hwnd = nullptr;  // null: the screen
  bool wholeWindow = false;
};

struct Insets {
  LONG left = 0, top = 0, right = 0, bottom = 0;
};

class Desktop {
 public:
  static Desktop& Get();

  std::unique_lock<std::recursive_mutex> Lock() { return std::unique_lock<std::recursive_mutex>(mMutex); }
  void Reset();

  uintptr_t NewHandleValue() { return mNextHandle += 16; }

  WindowRecord* Find(HWND hwnd) const;
  // The desktop window has no record; it stands for the list of top-level windows.
  HWND DesktopHandle() const { return mDesktop; }

  // Siblings of a window in z-order, topmost first: its parent's children or the top-level list.
  std::vector<HWND>& Siblings(const WindowRecord& w);

  std::map<std::u16string, ClassRecord> classes;  // key: folded name
  std::unordered_map<HWND, std::unique_ptr<WindowRecord>> windows;
  std::vector<HWND> topLevel;  // z-order, topmost first
  std::map<DWORD, std::deque<MSG>> queues;
  std::map<DWORD, HWND> captures;
  std::unordered_map<HMENU, std::unique_ptr<MenuRecord>> menus;
  std::unordered_map<HRGN, std::unique_ptr<RectSet>> regions;
  std::unordered_map<HDC, DCRecord> dcs;
  std::vector<test::MonitorConfig> monitors;

  HWND active = nullptr;
  HWND focus = nullptr;
  DWORD foregroundThread = 0;
  POINT cursor{0, 0};
  HCURSOR currentCursor = nullptr;
  std::map<int, bool> keysDown;
  bool getDCFails = false;

  std::vector<test::LoggedMessage> messageLog;
  std::vector<UINT> beepLog;

 private:
  Desktop();

  std::recursive_mutex mMutex;
  uintptr_t mNextHandle = 0x10000;
  HWND mDesktop = nullptr;
};

inline Desktop& D() { return Desktop::Get(); }

// Per-thread state.
DWORD ThreadId();
int& SendDepth();
void SetError(DWORD code);
DWORD LastError();

std::u16string Fold(LPCWSTR text);

// Geometry (call with the lock held).
Insets InsetsFor(DWORD style, DWORD exStyle);
RECT ScreenRect(const WindowRecord& w);
RECT ClientScreenRect(const WindowRecord& w);
RECT ClientRect(const WindowRecord& w);  // at (0, 0)
// Shown itself and every ancestor.
bool IsShown(const WindowRecord& w);
HWND RootOf(HWND hwnd);
bool IsLayeredTransparent(const WindowRecord& w);

// Calls the window's procedure without the lock; 0 when the window is gone.
LRESULT Send(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, bool posted = false);

// Moves and sizes a window (its own coordinates), sending WM_MOVE and WM_SIZE as they change.
void ApplyRect(HWND hwnd, const RECT& rect, WPARAM sizeType, bool forceSize = false);
void InvalidateAll(WindowRecord& w);
// Raises a window among its siblings (within its topmost band); owned windows follow their owner.
void RaiseWindow(HWND hwnd);

// Normal, minimised or maximised, with the rectangle and WM_SIZE that go with it (Placement.cpp).
// With honourRestoreToMaximized, a minimised window that was maximised before goes back to
// maximised instead of normal (SW_RESTORE).
enum class ShowState { kNormal, kMinimized, kMaximized };
ShowState ShowStateOf(const WindowRecord& w);
void ApplyShowState(HWND hwnd, ShowState state, bool honourRestoreToMaximized);

// Activation (Activation.cpp). how: WA_ACTIVE or WA_CLICKACTIVE.
void Activate(HWND newActive, WORD how);
// A hidden or destroyed active window hands activation on.
void ActivateNextAfter(HWND leaving);

// Input (Input.cpp): drops capture and focus held by a window that goes away.
void ForgetInputOf(HWND hwnd);

HMONITOR MonitorHandle(size_t index);
// The bounds of every monitor together.
RECT VirtualScreen();
size_t MonitorIndexForRect(const RECT& screen);

}  // namespace win::detail
