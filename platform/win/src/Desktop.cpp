/*
 * Keeps the state of a simulated desktop and the geometry, z-order and message sending built on
 * it. Window records live in one map, and parents, owners and sibling lists refer to them by
 * handle through Find, so a stale handle yields null instead of a dangling pointer. Screen
 * positions are not stored; they are computed by climbing from a window to its root. ApplyRect
 * shows the order changes need: alter the records under the lock, release it, then call Send,
 * because a window procedure may re-enter the desktop.
 */
#include "Desktop.h"

#include <algorithm>
#include <atomic>

namespace win::detail {

namespace {

struct ThreadState {
  DWORD id = 0;
  int depth = 0;
  DWORD lastError = 0;
};

ThreadState& Self() {
  static std::atomic<DWORD> next{0x100};
  thread_local ThreadState state;
  // An id of 0 means not assigned yet. Threads get theirs on first use, 0x100, then 0x104, and so
  // on; the counter is atomic because two threads may get here together.
  if (state.id == 0) state.id = next.fetch_add(4);
  return state;
}

std::vector<test::MonitorConfig> DefaultMonitors() {
  return {test::MonitorConfig{RECT{0, 0, 1920, 1080}, RECT{0, 0, 1920, 1040}}};
}

}  // namespace

DWORD ThreadId() { return Self().id; }
int& SendDepth() { return Self().depth; }
void SetError(DWORD code) { Self().lastError = code; }
DWORD LastError() { return Self().lastError; }

// The desktop handle comes from the same counter as the others, so no later handle equals it.
// Being the first one drawn, it is 0x10010.
Desktop::Desktop() : monitors(DefaultMonitors()) { mDesktop = reinterpret_cast<HWND>(NewHandleValue()); }

Desktop& Desktop::Get() {
  static Desktop desktop;
  return desktop;
}

// Drops the records without sending messages. The handle counter and the desktop handle are kept,
// so a handle from before the reset is not given out again and Find answers null for it.
void Desktop::Reset() {
  auto lock = Lock();
  classes.clear();
  windows.clear();
  topLevel.clear();
  queues.clear();
  captures.clear();
  menus.clear();
  regions.clear();
  dcs.clear();
  monitors = DefaultMonitors();
  active = nullptr;
  focus = nullptr;
  foregroundThread = 0;
  cursor = POINT{0, 0};
  currentCursor = nullptr;
  keysDown.clear();
  getDCFails = false;
  messageLog.clear();
  beepLog.clear();
}

WindowRecord* Desktop::Find(HWND hwnd) const {
  if (!hwnd) return nullptr;
  auto it = windows.find(hwnd);
  return it == windows.end() ? nullptr : it->second.get();
}

// Returns the live list, so edits through the reference change the z-order itself. A window whose
// parent record is gone is treated as top-level.
std::vector<HWND>& Desktop::Siblings(const WindowRecord& w) {
  if (w.parent) {
    if (WindowRecord* p = Find(w.parent)) return p->children;
  }
  return topLevel;
}

std::u16string Fold(LPCWSTR text) {
  std::u16string out;
  if (!text) return out;
  for (; *text; ++text) {
    char16_t c = *text;
    // Folds ASCII letters only: "Button" and "BUTTON" both become "button", while an accented
    // capital stays as it is.
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
    out.push_back(c);
  }
  return out;
}

// The first matching border style wins, then the client edge and caption are added. WS_THICKFRAME
// with WS_CAPTION gives 4 on each side and 4 + 20 = 24 on top; WS_EX_CLIENTEDGE as well makes that
// 6 and 26.
Insets InsetsFor(DWORD style, DWORD exStyle) {
  LONG border = 0;
  if (style & WS_THICKFRAME) {
    border = 4;
  } else if ((style & WS_DLGFRAME) || (exStyle & WS_EX_DLGMODALFRAME)) {
    border = 3;
  } else if (style & WS_BORDER) {
    border = 1;
  }
  if (exStyle & WS_EX_CLIENTEDGE) border += 2;
  Insets in{border, border, border, border};
  // WS_CAPTION consists of two bits, one of them WS_BORDER, so a plain non-zero test would give
  // bordered windows a caption.
  if ((style & WS_CAPTION) == WS_CAPTION) in.top += (exStyle & WS_EX_TOOLWINDOW) ? 16 : 20;
  return in;
}

// A child's rect counts from its parent's client corner, so this and ClientScreenRect call each
// other up to the root. With the parent's client area at (104, 124), a child at (10, 10) lands at
// (114, 134).
RECT ScreenRect(const WindowRecord& w) {
  RECT r = w.rect;
  if (w.parent) {
    if (const WindowRecord* p = D().Find(w.parent)) {
      const RECT pc = ClientScreenRect(*p);
      r.left += pc.left;
      r.right += pc.left;
      r.top += pc.top;
      r.bottom += pc.top;
    }
  }
  return r;
}

RECT ClientScreenRect(const WindowRecord& w) {
  const RECT r = ScreenRect(w);
  const Insets in = InsetsFor(w.style, w.exStyle);
  RECT c{r.left + in.left, r.top + in.top, r.right - in.right, r.bottom - in.bottom};
  // A window smaller than its frame gets an empty client area instead of a negative size.
  c.right = std::max(c.right, c.left);
  c.bottom = std::max(c.bottom, c.top);
  return c;
}

RECT ClientRect(const WindowRecord& w) {
  const RECT c = ClientScreenRect(w);
  return RECT{0, 0, c.right - c.left, c.bottom - c.top};
}

bool IsShown(const WindowRecord& w) {
  const WindowRecord* cur = &w;
  while (cur) {
    if (!(cur->style & WS_VISIBLE)) return false;
    cur = cur->parent ? D().Find(cur->parent) : nullptr;
  }
  return true;
}

HWND RootOf(HWND hwnd) {
  WindowRecord* w = D().Find(hwnd);
  while (w && w->parent) {
    hwnd = w->parent;
    w = D().Find(hwnd);
  }
  // Null when the window or one of its ancestors has no record.
  return w ? hwnd : nullptr;
}

bool IsLayeredTransparent(const WindowRecord& w) {
  return (w.exStyle & (WS_EX_LAYERED | WS_EX_TRANSPARENT)) == (WS_EX_LAYERED | WS_EX_TRANSPARENT);
}

// Call this without holding the lock: the mutex is recursive, so leaving the inner scope would not
// free it if the caller still held it.
LRESULT Send(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, bool posted) {
  WNDPROC proc = nullptr;
  {
    auto lock = D().Lock();
    WindowRecord* w = D().Find(hwnd);
    if (!w || !w->proc) return 0;
    // The procedure is copied out because the record may be destroyed while the message is being
    // handled.
    proc = w->proc;
    // Logged before the depth rises, so an outermost message has depth 0 and one sent from within
    // its handler has depth 1.
    D().messageLog.push_back(test::LoggedMessage{hwnd, msg, wParam, lParam, SendDepth(), posted});
  }
  struct Depth {
    Depth() { ++SendDepth(); }
    ~Depth() { --SendDepth(); }
  } depth;
  return proc(hwnd, msg, wParam, lParam);
}

void InvalidateAll(WindowRecord& w) {
  w.update = RectSet(ClientRect(w));
  w.erase = true;
}

void ApplyRect(HWND hwnd, const RECT& rect, WPARAM sizeType, bool forceSize) {
  bool moved = false;
  bool sized = false;
  POINT origin{};
  SIZE size{};
  {
    auto lock = D().Lock();
    WindowRecord* w = D().Find(hwnd);
    if (!w) return;
    const RECT oldClient = ClientScreenRect(*w);
    const RECT oldRect = w->rect;
    w->rect = rect;
    w->rect.right = std::max(w->rect.right, w->rect.left);
    w->rect.bottom = std::max(w->rect.bottom, w->rect.top);
    const RECT newClient = ClientScreenRect(*w);
    const Insets in = InsetsFor(w->style, w->exStyle);
    moved = oldRect.left != w->rect.left || oldRect.top != w->rect.top;
    // Compares client sizes, not outer ones; a pure move therefore keeps the image and sends no
    // WM_SIZE unless forceSize is set.
    sized = (oldClient.right - oldClient.left) != (newClient.right - newClient.left) ||
            (oldClient.bottom - oldClient.top) != (newClient.bottom - newClient.top);
    origin = POINT{w->rect.left + in.left, w->rect.top + in.top};
    size = SIZE{newClient.right - newClient.left, newClient.bottom - newClient.top};
    // The normal rectangle is left alone while minimised or maximised, so it still holds the place
    // to restore to.
    if (!(w->style & (WS_MINIMIZE | WS_MAXIMIZE))) w->normalRect = w->rect;
    if (sized) {
      w->surface.reset();
      InvalidateAll(*w);
    }
  }
  // From here on just the copied values are used, since the WM_MOVE handler may destroy the
  // window; Send looks the handle up again.
  if (moved) Send(hwnd, WM_MOVE, 0, MAKELPARAM(origin.x, origin.y));
  if (sized || forceSize) Send(hwnd, WM_SIZE, sizeType, MAKELPARAM(size.cx, size.cy));
}

namespace {

// The index refers to the list after hwnd has been taken out, and is capped so that a large one
// means the bottom.
void PlaceAt(std::vector<HWND>& list, HWND hwnd, size_t index) {
  list.erase(std::remove(list.begin(), list.end(), hwnd), list.end());
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(std::min(index, list.size())), hwnd);
}

void RaiseOwned(HWND owner) {
  auto& list = D().topLevel;
  const WindowRecord* o = D().Find(owner);
  const bool ownerTopmost = o && (o->exStyle & WS_EX_TOPMOST);
  std::vector<HWND> owned;
  for (HWND h : list) {
    WindowRecord* w = D().Find(h);
    // A topmost owned window is above its owner already and stays in its band.
    if (w && w->owner == owner && (ownerTopmost || !(w->exStyle & WS_EX_TOPMOST))) owned.push_back(h);
  }
  // Each window goes in directly above the owner, which keeps their order: with a above b, the
  // list grows from a, owner to a, b, owner. This relies on the owner having been raised above
  // them first, because the index is taken before the removal.
  for (HWND h : owned) {
    const auto at = std::find(list.begin(), list.end(), owner) - list.begin();
    PlaceAt(list, h, static_cast<size_t>(at));
  }
  for (HWND h : owned) RaiseOwned(h);
}

}  // namespace

void RaiseWindow(HWND hwnd) {
  WindowRecord* w = D().Find(hwnd);
  if (!w) return;
  auto& list = D().Siblings(*w);
  list.erase(std::remove(list.begin(), list.end(), hwnd), list.end());
  size_t index = 0;
  if (!w->parent && !(w->exStyle & WS_EX_TOPMOST)) {
    // Below the topmost band.
    for (HWND h : list) {
      WindowRecord* o = D().Find(h);
      if (!o || !(o->exStyle & WS_EX_TOPMOST)) break;
      ++index;
    }
  }
  PlaceAt(list, hwnd, index);
  if (!w->parent) RaiseOwned(hwnd);
}

HMONITOR MonitorHandle(size_t index) {
  return reinterpret_cast<HMONITOR>(uintptr_t{0x7F000} + 16 * (index + 1));
}

RECT VirtualScreen() {
  // Needs at least one monitor, since front() of an empty list is undefined.
  RECT virt = D().monitors.front().monitor;
  for (const auto& m : D().monitors) {
    virt.left = std::min(virt.left, m.monitor.left);
    virt.top = std::min(virt.top, m.monitor.top);
    virt.right = std::max(virt.right, m.monitor.right);
    virt.bottom = std::max(virt.bottom, m.monitor.bottom);
  }
  return virt;
}

size_t MonitorIndexForRect(const RECT& screen) {
  // The monitor with the largest overlap, else the nearest one.
  const auto& mons = D().monitors;
  size_t best = 0;
  long long bestArea = -1;
  for (size_t i = 0; i < mons.size(); ++i) {
    const RECT in = IntersectRects(mons[i].monitor, screen);
    const long long area = static_cast<long long>(in.right - in.left) * (in.bottom - in.top);
    if (area > bestArea) {
      bestArea = area;
      best = i;
    }
  }
  if (bestArea > 0) return best;
  long long bestDist = -1;
  const LONG cx = (screen.left + screen.right) / 2;
  const LONG cy = (screen.top + screen.bottom) / 2;
  for (size_t i = 0; i < mons.size(); ++i) {
    const RECT& m = mons[i].monitor;
    // Distance from the rectangle's centre to the monitor, 0 when within its span. Right edges are
    // exclusive: with m.right at 1920, a centre at 1920 is 1 away. On a tie the earlier monitor
    // stays.
    const long long dx = cx < m.left ? m.left - cx : (cx >= m.right ? cx - m.right + 1 : 0);
    const long long dy = cy < m.top ? m.top - cy : (cy >= m.bottom ? cy - m.bottom + 1 : 0);
    const long long dist = dx * dx + dy * dy;
    if (bestDist < 0 || dist < bestDist) {
      bestDist = dist;
      best = i;
    }
  }
  return best;
}

}  // namespace win::detail
