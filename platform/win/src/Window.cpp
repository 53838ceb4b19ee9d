// Window classes, windows and the window tree.
#include <unistd.h>

#include <algorithm>

#include <win/Input.h>

#include "Desktop.h"

namespace win {

using detail::D;
using detail::WindowRecord;

namespace {

// Returns the count without the terminator, which is always written when there is room for it.
// With maxCount 4, "Window" becomes "Win" and the result is 3.
int CopyText(const std::u16string& text, LPWSTR buffer, int maxCount) {
  if (!buffer || maxCount <= 0) return 0;
  const int n = std::min(static_cast<int>(text.size()), maxCount - 1);
  std::copy(text.begin(), text.begin() + n, buffer);
  buffer[n] = u'\0';
  return n;
}

// For calls that report a bad handle through the last error. Plain queries such as IsIconic use
// Find and leave the error untouched.
WindowRecord* FindOrFail(HWND hwnd) {
  WindowRecord* w = D().Find(hwnd);
  if (!w) detail::SetError(ERROR_INVALID_WINDOW_HANDLE);
  return w;
}

// The sibling list is chosen from the record, so this must run before the record's parent is
// changed.
void Unlink(WindowRecord& w) {
  auto& list = D().Siblings(w);
  list.erase(std::remove(list.begin(), list.end(), w.handle), list.end());
}

// The tree below a window, parent before children.
void CollectTree(HWND hwnd, std::vector<HWND>& out) {
  WindowRecord* w = D().Find(hwnd);
  if (!w) return;
  out.push_back(hwnd);
  for (HWND c : w->children) CollectTree(c, out);
}

}  // namespace

DWORD GetLastError() { return detail::LastError(); }

void SetLastError(DWORD code) { detail::SetError(code); }

ATOM RegisterClassExW(const WNDCLASSEXW* wc) {
  if (!wc || wc->cbSize != sizeof(WNDCLASSEXW) || !wc->lpfnWndProc || !wc->lpszClassName) {
    detail::SetError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  auto lock = D().Lock();
  // Classes are keyed by the folded name, while the name as registered is kept in the record for
  // GetClassNameW.
  const std::u16string key = detail::Fold(wc->lpszClassName);
  if (D().classes.count(key)) {
    detail::SetError(ERROR_CLASS_ALREADY_EXISTS);
    return 0;
  }
  detail::ClassRecord& rec = D().classes[key];
  rec.wc = *wc;
  rec.name = wc->lpszClassName;
  // The caller's strings may not live as long as the class, so their pointers are not kept.
  // GetClassInfoExW puts the record's own name back in, and the menu name stays null.
  rec.wc.lpszClassName = nullptr;
  rec.wc.lpszMenuName = nullptr;
  // Atoms of registered classes sit in the range 0xC000 and above.
  return static_cast<ATOM>(0xC000 + D().classes.size());
}

BOOL UnregisterClassW(LPCWSTR className, HINSTANCE) {
  auto lock = D().Lock();
  const std::u16string key = detail::Fold(className);
  if (!D().classes.erase(key)) {
    detail::SetError(ERROR_CLASS_DOES_NOT_EXIST);
    return FALSE;
  }
  return TRUE;
}

BOOL GetClassInfoExW(HINSTANCE, LPCWSTR className, WNDCLASSEXW* out) {
  auto lock = D().Lock();
  auto it = D().classes.find(detail::Fold(className));
  if (it == D().classes.end() || !out) {
    detail::SetError(ERROR_CLASS_DOES_NOT_EXIST);
    return FALSE;
  }
  *out = it->second.wc;
  // Points into the class record, so the caller may use it only while the class stays registered.
  out->lpszClassName = it->second.name.c_str();
  return TRUE;
}

int GetClassNameW(HWND hwnd, LPWSTR buffer, int maxCount) {
  auto lock = D().Lock();
  WindowRecord* w = FindOrFail(hwnd);
  return w ? CopyText(w->className, buffer, maxCount) : 0;
}

// Builds the record and links it into the tree under the lock, then sends the creation messages
// without it. Handlers can destroy the window at any of these steps, so the handle is checked
// again before it is used or returned.
HWND CreateWindowExW(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, int x, int y,
                     int width, int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID lpParam) {
  HWND hwnd = nullptr;
  const bool visible = (style & WS_VISIBLE) != 0;
  {
    auto lock = D().Lock();
    auto cls = D().classes.find(detail::Fold(className));
    if (cls == D().classes.end()) {
      detail::SetError(ERROR_CANNOT_FIND_WND_CLASS);
      return nullptr;
    }
    // The desktop as parent means no parent, so its handle is never stored in a record.
    if (parent == D().DesktopHandle()) parent = nullptr;
    if (parent && !D().Find(parent)) {
      detail::SetError(ERROR_INVALID_WINDOW_HANDLE);
      return nullptr;
    }
    if ((style & WS_CHILD) && !parent) {
      detail::SetError(ERROR_TLW_WITH_WSCHILD);
      return nullptr;
    }
    // CW_USEDEFAULT in x or width settles the whole pair: y or height is then ignored and set to 0
    // as well.
    if (x == CW_USEDEFAULT) x = y = 0;
    if (width == CW_USEDEFAULT) width = height = 0;

    auto rec = std::make_unique<WindowRecord>();
    hwnd = reinterpret_cast<HWND>(D().NewHandleValue());
    rec->handle = hwnd;
    // Name, style and procedure are copied from the class, so the window does not depend on the
    // class staying registered.
    rec->className = cls->second.name;
    rec->classStyle = cls->second.wc.style;
    rec->proc = cls->second.wc.lpfnWndProc;
    rec->instance = instance;
    // Shown only after creation, through ShowWindow, as the messages would have it.
    rec->style = style & ~(WS_VISIBLE | WS_MINIMIZE | WS_MAXIMIZE);
    rec->exStyle = exStyle;
    rec->thread = detail::ThreadId();
    rec->text = windowName ? windowName : u"";
    // A negative size is treated as 0, so the rectangle is never inverted.
    rec->rect = RECT{x, y, x + std::max(width, 0), y + std::max(height, 0)};
    rec->normalRect = rec->rect;
    if (style & WS_CHILD) {
      rec->parent = parent;
      // For a child the menu argument carries the control id, as in the Windows call.
      rec->id = reinterpret_cast<LONG_PTR>(menu);
      // New children go to the bottom, so the first created stays on top.
      D().Find(parent)->children.push_back(hwnd);
    } else {
      // The owner is a top-level window: given a button inside a dialog as parent, the dialog
      // becomes the owner.
      rec->owner = parent ? detail::RootOf(parent) : nullptr;
      D().topLevel.insert(D().topLevel.begin(), hwnd);
    }
    // The whole window starts out invalid, so its first paint covers everything.
    detail::InvalidateAll(*rec);
    D().windows[hwnd] = std::move(rec);
    // RaiseWindow is given only the handle, so the record must be in the map first.
    if (!(style & WS_CHILD)) detail::RaiseWindow(hwnd);
  }

  // clang-format off
  CREATESTRUCTW cs{lpParam, instance, menu, parent, height, width, y, x, static_cast<LONG>(style),
                   windowName, className, exStyle};
  // clang-format on
  const LPARAM lp = reinterpret_cast<LPARAM>(&cs);
  // A window refuses creation with 0 from WM_NCCREATE or -1 from WM_CREATE. After the first kind
  // of refusal WM_CREATE is not sent.
  if (!detail::Send(hwnd, WM_NCCREATE, 0, lp) || detail::Send(hwnd, WM_CREATE, 0, lp) == -1) {
    DestroyWindow(hwnd);
    return nullptr;
  }
  if (!IsWindow(hwnd)) return nullptr;
  {
    // The first size and position messages, as every window receives them.
    RECT client{};
    POINT origin{};
    {
      auto lock = D().Lock();
      // Read from the record again, since the WM_CREATE handler may have moved or resized the
      // window.
      WindowRecord* w = D().Find(hwnd);
      if (!w) return nullptr;
      client = detail::ClientRect(*w);
      const detail::Insets in = detail::InsetsFor(w->style, w->exStyle);
      origin = POINT{w->rect.left + in.left, w->rect.top + in.top};
    }
    // WM_SIZE carries the client size and WM_MOVE the client origin, not those of the outer frame.
    detail::Send(hwnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.right, client.bottom));
    detail::Send(hwnd, WM_MOVE, 0, MAKELPARAM(origin.x, origin.y));
  }
  if (visible && IsWindow(hwnd)) ShowWindow(hwnd, SW_SHOW);
  return IsWindow(hwnd) ? hwnd : nullptr;
}

// Works in stages: mark the tree, destroy owned windows, hide, send the messages, then remove the
// records. The records must stay in place until the last message has been handled, because
// handlers still look their windows up.
BOOL DestroyWindow(HWND hwnd) {
  std::vector<HWND> owned;
  std::vector<HWND> tree;
  {
    auto lock = D().Lock();
    WindowRecord* w = FindOrFail(hwnd);
    if (!w) return FALSE;
    // A handler that destroys the window again during its own destruction gets success and starts
    // no second pass.
    if (w->destroying) return TRUE;
    CollectTree(hwnd, tree);
    // The whole subtree is marked, so PostMessageW refuses new messages for it and a handler's
    // DestroyWindow on a child returns at once.
    for (HWND h : tree) D().Find(h)->destroying = true;
    for (HWND h : D().topLevel) {
      WindowRecord* o = D().Find(h);
      // Gathered into a list first, because destroying an owned window changes the top-level list
      // being walked.
      if (o && o->owner == hwnd && !o->destroying) owned.push_back(h);
    }
  }
  // Owned windows go first, as their owner must outlive them.
  for (HWND h : owned) DestroyWindow(h);

  {
    auto lock = D().Lock();
    // Hidden before activation is passed on and before handlers run, so the dying window no longer
    // counts as visible.
    if (WindowRecord* w = D().Find(hwnd)) w->style &= ~WS_VISIBLE;
  }
  detail::ForgetInputOf(hwnd);
  detail::ActivateNextAfter(hwnd);

  // For a parent P with child C the order is WM_DESTROY to P, then C, followed by WM_NCDESTROY to
  // C, then P.
  for (HWND h : tree) detail::Send(h, WM_DESTROY, 0, 0);
  for (auto it = tree.rbegin(); it != tree.rend(); ++it) detail::Send(*it, WM_NCDESTROY, 0, 0);

  auto lock = D().Lock();
  // Children made while the tree was being destroyed go with it, without messages.
  tree.clear();
  CollectTree(hwnd, tree);
  // Children are removed first, since unlinking a child needs the parent's list, which goes away
  // with the parent's record.
  for (auto it = tree.rbegin(); it != tree.rend(); ++it) {
    WindowRecord* w = D().Find(*it);
    if (!w) continue;
    Unlink(*w);
    // Checked here as well, because a handler may have given focus, activation or capture to a
    // dying window.
    if (D().focus == *it) D().focus = nullptr;
    if (D().active == *it) D().active = nullptr;
    for (auto& [thread, capture] : D().captures) {
      if (capture == *it) capture = nullptr;
    }
    D().windows.erase(*it);
  }
  for (auto& [handle, w] : D().windows) {
    // Clears owners whose record is gone, so later walks along the owner chain do not end in a
    // dead handle.
    if (w->owner && !D().Find(w->owner)) w->owner = nullptr;
  }
  // Messages still queued for the tree are dropped with it.
  for (auto& [thread, queue] : D().queues) {
    queue.erase(std::remove_if(
                    queue.begin(), queue.end(),
                    [&](const MSG& m) { return std::find(tree.begin(), tree.end(), m.hwnd) != tree.end(); }),
                queue.end());
  }
  return TRUE;
}

BOOL IsWindow(HWND hwnd) {
  auto lock = D().Lock();
  // The desktop has no record of its own, so its handle is compared separately. Null is never a
  // window.
  return D().Find(hwnd) != nullptr || (hwnd && hwnd == D().DesktopHandle());
}

HWND GetDesktopWindow() { return D().DesktopHandle(); }

HWND GetParent(HWND hwnd) {
  auto lock = D().Lock();
  WindowRecord* w = FindOrFail(hwnd);
  if (!w) return nullptr;
  // The style decides which relation is reported. A top-level window without WS_POPUP gives null
  // even if it has an owner; GetWindow with GW_OWNER still shows it.
  if (w->style & WS_CHILD) return w->parent;
  if (w->style & WS_POPUP) return w->owner;
  return nullptr;
}

HWND SetParent(HWND child, HWND newParent) {
  auto lock = D().Lock();
  WindowRecord* w = FindOrFail(child);
  if (!w) return nullptr;
  if (newParent == D().DesktopHandle()) newParent = nullptr;
  // A window cannot move under itself or one of its descendants. That would make a ring, and walks
  // up the parents such as the one in IsChild would not end.
  if (newParent && (!D().Find(newParent) || newParent == child || IsChild(child, newParent))) {
    detail::SetError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  // A top-level window reports the desktop as its old parent, so null is left to mean failure.
  const HWND old = w->parent ? w->parent : D().DesktopHandle();
  Unlink(*w);
  w->parent = newParent;
  if (newParent) {
    // The style bits have to follow the new parent, because GetParent goes by WS_CHILD. A child
    // has no owner, so that link is dropped.
    w->style = (w->style & ~WS_POPUP) | WS_CHILD;
    w->owner = nullptr;
    // A window moved here goes to the front, on top of its siblings, whereas CreateWindowExW puts
    // new children at the back.
    D().Find(newParent)->children.insert(D().Find(newParent)->children.begin(), child);
  } else {
    w->style &= ~WS_CHILD;
    D().topLevel.insert(D().topLevel.begin(), child);
    detail::RaiseWindow(child);
  }
  return old;
}

HWND GetAncestor(HWND hwnd, UINT flags) {
  auto lock = D().Lock();
  WindowRecord* w = FindOrFail(hwnd);
  if (!w) return nullptr;
  switch (flags) {
    case GA_PARENT: return w->parent ? w->parent : D().DesktopHandle();
    case GA_ROOT: return detail::RootOf(hwnd);
    case GA_ROOTOWNER: {
      HWND h = detail::RootOf(hwnd);
      // Climbs from owner to owner: for a message box owned by a dialog that is owned by a main
      // window, the result is the main window.
      for (WindowRecord* r = D().Find(h); r && r->owner; r = D().Find(h)) h = r->owner;
      return h;
    }
    default: return nullptr;
  }
}

HWND GetWindow(HWND hwnd, UINT cmd) {
  auto lock = D().Lock();
  if (hwnd == D().DesktopHandle()) {
    return cmd == GW_CHILD && !D().topLevel.empty() ? D().topLevel.front() : nullptr;
  }
  WindowRecord* w = FindOrFail(hwnd);
  if (!w) return nullptr;
  if (cmd == GW_CHILD) return w->children.empty() ? nullptr : w->children.front();
  if (cmd == GW_OWNER) return w->owner;
  // Sibling lists run from top to bottom, so GW_HWNDNEXT is the window just beneath and
  // GW_HWNDPREV the one just above.
  const auto& list = D().Siblings(*w);
  const auto at = std::find(list.begin(), list.end(), hwnd);
  switch (cmd) {
    case GW_HWNDFIRST: return list.front();
    case GW_HWNDLAST: return list.back();
    case GW_HWNDNEXT: return at + 1 < list.end() ? *(at + 1) : nullptr;
    case GW_HWNDPREV: return at > list.begin() ? *(at - 1) : nullptr;
    default: return nullptr;
  }
}

BOOL IsChild(HWND parent, HWND hwnd) {
  auto lock = D().Lock();
  // Climbs through the parents, so descendants at any depth count. A window is not its own child,
  // and owners are not followed.
  for (WindowRecord* w = D().Find(hwnd); w && w->parent; w = D().Find(w->parent)) {
    if (w->parent == parent) return TRUE;
  }
  return FALSE;
}

BOOL EnumWindows(WNDENUMPROC proc, LPARAM lParam) {
  std::vector<HWND> list;
  {
    auto lock = D().Lock();
    // Walks a copy without the lock, so the callback may create or destroy windows. Those
    // destroyed meanwhile are skipped, and new ones are not visited.
    list = D().topLevel;
  }
  for (HWND h : list) {
    if (IsWindow(h) && !proc(h, lParam)) return FALSE;
  }
  return TRUE;
}

BOOL EnumChildWindows(HWND parent, WNDENUMPROC proc, LPARAM lParam) {
  std::vector<HWND> tree;
  {
    auto lock = D().Lock();
    // Null or the desktop stands for the whole tree, with top-level windows included.
    if (parent == D().DesktopHandle() || !parent) {
      for (HWND h : D().topLevel) CollectTree(h, tree);
    } else {
      CollectTree(parent, tree);
      // CollectTree lists the parent itself first, and it is not one of its own children.
      if (!tree.empty()) tree.erase(tree.begin());
    }
  }
  for (HWND h : tree) {
    if (IsWindow(h) && !proc(h, lParam)) return FALSE;
  }
  return TRUE;
}

DWORD GetCurrentThreadId() { return detail::ThreadId(); }

DWORD GetWindowThreadProcessId(HWND hwnd, DWORD* processId) {
  auto lock = D().Lock();
  WindowRecord* w = FindOrFail(hwnd);
  if (!w) return 0;
  // All windows of this desktop are reported as belonging to the calling process.
  if (processId) *processId = static_cast<DWORD>(getpid());
  return w->thread;
}

// Keeps only the low 32 bits, so pointer values on a 64-bit platform need GetWindowLongPtrW.
LONG GetWindowLongW(HWND hwnd, int index) { return static_cast<LONG>(GetWindowLongPtrW(hwnd, index)); }

LONG SetWindowLongW(HWND hwnd, int index, LONG value) {
  if (index == GWL_STYLE || index == GWL_EXSTYLE) {
    // Styles are unsigned 32-bit values: keep them from sign-extending.
    return static_cast<LONG>(
        SetWindowLongPtrW(hwnd, index, static_cast<LONG_PTR>(static_cast<DWORD>(value))));
  }
  return static_cast<LONG>(SetWindowLongPtrW(hwnd, index, value));
}

LONG_PTR GetWindowLongPtrW(HWND hwnd, int index) {
  auto lock = D().Lock();
  WindowRecord* w = FindOrFail(hwnd);
  if (!w) return 0;
  switch (index) {
    // Styles come back signed: one with WS_POPUP, 0x80000000, is negative, so cast it to DWORD
    // before comparing it.
    case GWL_STYLE: return static_cast<LONG>(w->style);
    case GWL_EXSTYLE: return static_cast<LONG>(w->exStyle);
    case GWLP_WNDPROC: return reinterpret_cast<LONG_PTR>(w->proc);
    case GWLP_HINSTANCE: return reinterpret_cast<LONG_PTR>(w->instance);
    case GWLP_HWNDPARENT: return reinterpret_cast<LONG_PTR>(w->parent ? w->parent : w->owner);
    case GWLP_ID: return w->id;
    case GWLP_USERDATA: return w->userData;
    default: detail::SetError(ERROR_INVALID_PARAMETER); return 0;
  }
}

// Returns the previous value. 0 may be a genuine old value, so only the last error tells a failure
// apart.
LONG_PTR SetWindowLongPtrW(HWND hwnd, int index, LONG_PTR value) {
  auto lock = D().Lock();
  WindowRecord* w = FindOrFail(hwnd);
  if (!w) return 0;
  LONG_PTR old = 0;
  switch (index) {
    case GWL_STYLE: {
      old = static_cast<LONG>(w->style);
      // The state bits are the desktop's to keep: they follow ShowWindow, EnableWindow and placement.
      constexpr DWORD kState = WS_VISIBLE | WS_DISABLED | WS_MINIMIZE | WS_MAXIMIZE | WS_CHILD;
      // Writing 0 to a visible child leaves WS_VISIBLE and WS_CHILD set and clears its border and
      // caption bits.
      w->style = (w->style & kState) | (static_cast<DWORD>(value) & ~kState);
      break;
    }
    case GWL_EXSTYLE:
      old = static_cast<LONG>(w->exStyle);
      w->exStyle = static_cast<DWORD>(value);
      break;
    case GWLP_WNDPROC:
      // The old procedure is returned so that the new one can pass messages on to it through
      // CallWindowProcW.
      old = reinterpret_cast<LONG_PTR>(w->proc);
      w->proc = reinterpret_cast<WNDPROC>(value);
      break;
    case GWLP_HINSTANCE:
      old = reinterpret_cast<LONG_PTR>(w->instance);
      w->instance = reinterpret_cast<HINSTANCE>(value);
      break;
    case GWLP_HWNDPARENT:
      old = reinterpret_cast<LONG_PTR>(w->owner);
      // Sets the owner of a window without a parent, reduced to its root as in CreateWindowExW. It
      // does not change the parent; that is the work of SetParent.
      if (!w->parent) w->owner = detail::RootOf(reinterpret_cast<HWND>(value));
      break;
    case GWLP_ID:
      old = w->id;
      w->id = value;
      break;
    case GWLP_USERDATA:
      old = w->userData;
      w->userData = value;
      break;
    default: detail::SetError(ERROR_INVALID_PARAMETER); return 0;
  }
  return old;
}

BOOL SetWindowTextW(HWND hwnd, LPCWSTR text) {
  auto lock = D().Lock();
  WindowRecord* w = FindOrFail(hwnd);
  if (!w) return FALSE;
  // Null text clears the title. The text is stored directly, and no message is sent.
  w->text = text ? text : u"";
  return TRUE;
}

int GetWindowTextW(HWND hwnd, LPWSTR buffer, int maxCount) {
  auto lock = D().Lock();
  WindowRecord* w = FindOrFail(hwnd);
  return w ? CopyText(w->text, buffer, maxCount) : 0;
}

int GetWindowTextLengthW(HWND hwnd) {
  auto lock = D().Lock();
  WindowRecord* w = FindOrFail(hwnd);
  // Leaves out the terminator, so a buffer for GetWindowTextW needs one character more.
  return w ? static_cast<int>(w->text.size()) : 0;
}

BOOL SetPropW(HWND hwnd, LPCWSTR name, HANDLE data) {
  auto lock = D().Lock();
  WindowRecord* w = FindOrFail(hwnd);
  if (!w || !name) return FALSE;
  const std::u16string key = detail::Fold(name);
  // Names are compared in folded form, and setting an existing one replaces its value, so each
  // name occurs once.
  for (auto& [k, v] : w->props) {
    if (k == key) {
      v = data;
      return TRUE;
    }
  }
  w->props.emplace_back(key, data);
  return TRUE;
}

HANDLE GetPropW(HWND hwnd, LPCWSTR name) {
  auto lock = D().Lock();
  WindowRecord* w = FindOrFail(hwnd);
  if (!w || !name) return nullptr;
  const std::u16string key = detail::Fold(name);
  for (auto& [k, v] : w->props) {
    if (k == key) return v;
  }
  // A null result can mean a missing property or one that was stored as null.
  return nullptr;
}

HANDLE RemovePropW(HWND hwnd, LPCWSTR name) {
  auto lock = D().Lock();
  WindowRecord* w = FindOrFail(hwnd);
  if (!w || !name) return nullptr;
  const std::u16string key = detail::Fold(name);
  for (auto it = w->props.begin(); it != w->props.end(); ++it) {
    if (it->first == key) {
      // The handle is given back to the caller; what it refers to is not freed here.
      HANDLE data = it->second;
      w->props.erase(it);
      return data;
    }
  }
  return nullptr;
}

BOOL IsWindowVisible(HWND hwnd) {
  auto lock = D().Lock();
  WindowRecord* w = D().Find(hwnd);
  // Asks IsShown instead of testing the window's own WS_VISIBLE bit.
  return w && detail::IsShown(*w);
}

BOOL IsIconic(HWND hwnd) {
  auto lock = D().Lock();
  WindowRecord* w = D().Find(hwnd);
  return w && (w->style & WS_MINIMIZE);
}

BOOL IsZoomed(HWND hwnd) {
  auto lock = D().Lock();
  WindowRecord* w = D().Find(hwnd);
  return w && (w->style & WS_MAXIMIZE);
}

// The result says whether the window was disabled before, not whether the call worked.
BOOL EnableWindow(HWND hwnd, BOOL enable) {
  bool wasDisabled = false;
  {
    auto lock = D().Lock();
    WindowRecord* w = FindOrFail(hwnd);
    if (!w) return FALSE;
    wasDisabled = (w->style & WS_DISABLED) != 0;
    // Nothing changes when the window is already in the wanted state, so neither focus nor
    // WM_ENABLE is touched.
    if (wasDisabled == !enable) return wasDisabled;
    if (enable) {
      w->style &= ~WS_DISABLED;
    } else {
      w->style |= WS_DISABLED;
    }
  }
  if (!enable) {
    // A disabled window keeps no keyboard focus.
    const HWND focus = GetFocus();
    // Focus on any descendant is dropped too, and this happens before the window hears of
    // WM_ENABLE.
    if (focus && (focus == hwnd || IsChild(hwnd, focus))) SetFocus(nullptr);
  }
  detail::Send(hwnd, WM_ENABLE, enable ? TRUE : FALSE, 0);
  return wasDisabled;
}

BOOL IsWindowEnabled(HWND hwnd) {
  auto lock = D().Lock();
  WindowRecord* w = D().Find(hwnd);
  return w && !(w->style & WS_DISABLED);
}

BOOL GetWindowRect(HWND hwnd, LPRECT rect) {
  auto lock = D().Lock();
  if (!rect) return FALSE;
  // The desktop is measured by the primary monitor alone, not by the whole virtual screen.
  if (hwnd == D().DesktopHandle()) {
    *rect = D().monitors.front().monitor;
    return TRUE;
  }
  WindowRecord* w = FindOrFail(hwnd);
  if (!w) return FALSE;
  *rect = detail::ScreenRect(*w);
  return TRUE;
}

BOOL GetClientRect(HWND hwnd, LPRECT rect) {
  auto lock = D().Lock();
  if (!rect) return FALSE;
  if (hwnd == D().DesktopHandle()) {
    const RECT& m = D().monitors.front().monitor;
    *rect = RECT{0, 0, m.right - m.left, m.bottom - m.top};
    return TRUE;
  }
  WindowRecord* w = FindOrFail(hwnd);
  if (!w) return FALSE;
  *rect = detail::ClientRect(*w);
  return TRUE;
}

// Grows a client rectangle to the outer frame: with insets of 4 at the left and 24 at the top, a
// corner at (0,0) moves to (-4,-24). The unnamed BOOL has no influence on the result.
BOOL AdjustWindowRectEx(LPRECT rect, DWORD style, BOOL, DWORD exStyle) {
  if (!rect) return FALSE;
  const detail::Insets in = detail::InsetsFor(style, exStyle);
  rect->left -= in.left;
  rect->top -= in.top;
  rect->right += in.right;
  rect->bottom += in.bottom;
  return TRUE;
}

namespace {

// With a client origin of (100,50), sign 1 turns (5,5) into (105,55) and sign -1 turns it back.
BOOL ShiftByClientOrigin(HWND hwnd, LPPOINT point, LONG sign) {
  auto lock = D().Lock();
  WindowRecord* w = FindOrFail(hwnd);
  if (!w || !point) return FALSE;
  const RECT c = detail::ClientScreenRect(*w);
  point->x += sign * c.left;
  point->y += sign * c.top;
  return TRUE;
}

}  // namespace

BOOL ClientToScreen(HWND hwnd, LPPOINT point) { return ShiftByClientOrigin(hwnd, point, 1); }

BOOL ScreenToClient(HWND hwnd, LPPOINT point) { return ShiftByClientOrigin(hwnd, point, -1); }

int MapWindowPoints(HWND from, HWND to, LPPOINT points, UINT count) {
  auto lock = D().Lock();
  POINT offset{0, 0};
  // Goes through screen coordinates: the origin of the source is added and that of the target
  // subtracted. From (100,50) to (30,20) the offset is (70,30), so (5,5) becomes (75,35).
  const std::pair<HWND, LONG> ends[] = {{from, 1}, {to, -1}};
  for (const auto& [h, sign] : ends) {
    // Null and the desktop both mean screen coordinates and add nothing.
    if (!h || h == D().DesktopHandle()) continue;
    WindowRecord* w = FindOrFail(h);
    // Both windows are resolved before any point is changed, so a failure leaves the points as
    // they were. A 0 is also the result when the two origins coincide.
    if (!w) return 0;
    const RECT c = detail::ClientScreenRect(*w);
    offset.x += sign * c.left;
    offset.y += sign * c.top;
  }
  for (UINT i = 0; i < count; ++i) {
    points[i].x += offset.x;
    points[i].y += offset.y;
  }
  // Horizontal shift in the low word, vertical in the high word. Each is cut to 16 bits, so a
  // shift of -1 reads as 0xFFFF until it is cast back to a signed type.
  return MAKELONG(static_cast<WORD>(offset.x), static_cast<WORD>(offset.y));
}

}  // namespace win
