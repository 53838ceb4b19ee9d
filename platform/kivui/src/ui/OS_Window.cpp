/*
 * Connects toolkit nodes to platform windows. A window is created or attached, then bound: a
 * property on the platform window leads back to the object, and WindowProc sits in front of the
 * earlier procedure. Messages arrive there, pass the client function, and are decoded into mouse,
 * key, paint or activation work that walks from a target node up through its parents. Geometry
 * flows both ways, with the platform having the last word: each placement ends by reading the real
 * client area back. The registry lists the windows that are bound at the moment.
 */
#include <kivui/ui/OS_Window.h>

#include <algorithm>
#include <vector>

#include <kivui/skervin/Skervin.h>
#include <kivui/ui/KeyboardEvent.h>
#include <kivui/ui/MouseEvent.h>
#include <kivui/ui/UI_NodeManager.h>
#include <kivui/utility/ModifierKeys.h>
#include <kivui/utility/OS_ResourceManager.h>
#include <kivui/utility/WindowUtils.h>
#include <win/Windows.h>
#include <win/Surface.h>

#include "skervin/CairoSurface.h"

namespace kivui::ui {
namespace {

const char16_t kDefaultClass[] = u"kivui OS_Window";

win::HINSTANCE gAppInstance = nullptr;
// The window being created: it takes the first messages of its platform window, which arrive
// before CreateWindowExW returns.
OS_Window* gCreating = nullptr;

std::vector<OS_Window*>& Registry() {
  static std::vector<OS_Window*> windows;
  return windows;
}

RectT<long> FromRECT(const win::RECT& r) { return RectT<long>::FromEdges(r.left, r.top, r.right, r.bottom); }

PointT<float> ClientPoint(win::LPARAM lParam) {
  return PointT<float>(float(win::GET_X_LPARAM(lParam)), float(win::GET_Y_LPARAM(lParam)));
}

struct MouseMessage {
  int action;
  int button;
  int clicks;
};

// A double click is reported as a button-down with a click count of 2, in place of a second single
// press. For other messages the result is false and `out` is left untouched.
bool DecodeMouse(win::UINT msg, MouseMessage& out) {
  using M = MouseEvent;
  switch (msg) {
    case win::WM_MOUSEMOVE: out = {M::kMove, M::kNoButton, 0}; return true;
    case win::WM_LBUTTONDOWN: out = {M::kButtonDown, M::kLeftButton, 1}; return true;
    case win::WM_LBUTTONDBLCLK: out = {M::kButtonDown, M::kLeftButton, 2}; return true;
    case win::WM_LBUTTONUP: out = {M::kButtonUp, M::kLeftButton, 1}; return true;
    case win::WM_RBUTTONDOWN: out = {M::kButtonDown, M::kRightButton, 1}; return true;
    case win::WM_RBUTTONDBLCLK: out = {M::kButtonDown, M::kRightButton, 2}; return true;
    case win::WM_RBUTTONUP: out = {M::kButtonUp, M::kRightButton, 1}; return true;
    case win::WM_MBUTTONDOWN: out = {M::kButtonDown, M::kMiddleButton, 1}; return true;
    case win::WM_MBUTTONDBLCLK: out = {M::kButtonDown, M::kMiddleButton, 2}; return true;
    case win::WM_MBUTTONUP: out = {M::kButtonUp, M::kMiddleButton, 1}; return true;
    default: return false;
  }
}

// The system variants, sent while Alt is held, count as the plain ones. The toolkit still passes
// them on to the previous procedure, so the platform's own Alt handling keeps working.
bool DecodeKey(win::UINT msg, int& action) {
  switch (msg) {
    case win::WM_KEYDOWN:
    case win::WM_SYSKEYDOWN: action = KeyboardEvent::kKeyDown; return true;
    case win::WM_KEYUP:
    case win::WM_SYSKEYUP: action = KeyboardEvent::kKeyUp; return true;
    case win::WM_CHAR:
    case win::WM_SYSCHAR: action = KeyboardEvent::kChar; return true;
    default: return false;
  }
}

// Holds the window for the length of a message, unless it is still being built (a first
// reference would delete it when let go).
boost::intrusive_ptr<OS_Window> HoldIfShared(OS_Window* w) {
  return w->RefCount() > 0 ? boost::intrusive_ptr<OS_Window>(w) : nullptr;
}

}  // namespace

OS_Window::OS_Window() = default;

OS_Window::~OS_Window() {
  if (!mHwnd) return;
  const win::HWND hwnd = mHwnd;
  const bool created = mCreated;
  // Once unbound the window no longer tells the toolkit that it lost the platform capture, so an
  // input capture through it ends here, cancelled, instead of holding on to an orphaned node.
  if (UI_NodeManager* m = UI_NodeManager::Peek()) m->PlatformCaptureLost(hwnd);
  // Unbinding comes before DestroyWindow: the messages sent during destruction then no longer find
  // this object through the window property while it is being torn down.
  Unbind();
  if (created) win::DestroyWindow(hwnd);
}

void OS_Window::UI_Initialize(win::HINSTANCE appInstance) {
  gAppInstance = appInstance;
  UI_NodeManager* m = UI_NodeManager::Get();
  // A resource manager that is already installed is kept, so a repeated call changes just the
  // instance handle.
  if (!m->GetResourceManager()) m->SetResourceManager(new utility::OS_ResourceManager(appInstance));
}

win::HINSTANCE OS_Window::GetAppInstance() { return gAppInstance; }

void OS_Window::ResetAppInstance() { gAppInstance = nullptr; }

bool OS_Window::UI_CreateWindow(const kivcore::UTF16String& className, win::HWND parent, const RectT<long>& rect,
                                win::DWORD style, win::DWORD exStyle) {
  // A node has at most one platform window; the present one must be detached or destroyed before
  // another can be created.
  if (mHwnd) return false;
  const kivcore::UTF16String cls = className.empty() ? kivcore::UTF16String(kDefaultClass) : className;
  win::WNDCLASSEXW wc{};
  // Registration happens just when the class is unknown, so later windows share it. Without
  // CS_DBLCLKS the platform would send plain button-down messages in place of the double-click
  // ones DecodeMouse expects.
  if (!win::GetClassInfoExW(gAppInstance, cls.c_str(), &wc)) {
    wc.cbSize = sizeof wc;
    wc.style = win::CS_DBLCLKS;
    wc.lpfnWndProc = &OS_Window::WindowProc;
    wc.hInstance = gAppInstance;
    wc.lpszClassName = cls.c_str();
    win::RegisterClassExW(&wc);
  }
  // Handlers run during creation and may create another window, so the outer pending window is
  // saved and put back afterwards.
  OS_Window* const outer = gCreating;
  gCreating = this;
  const win::HWND hwnd = win::CreateWindowExW(exStyle, cls.c_str(), u"", style, int(rect.x), int(rect.y),
                                              int(rect.width), int(rect.height), parent, nullptr, gAppInstance, nullptr);
  gCreating = outer;
  if (!hwnd) return false;
  // A class of someone else's runs its own procedure: the toolkit's goes in front of it.
  if (mHwnd != hwnd) Bind(hwnd);
  mCreated = true;
  SyncFromPlatform();
  // The base version is called because the platform window already has this visibility; only the
  // node's own state has to follow.
  UI_Node::UI_Show((win::GetWindowLongW(hwnd, win::GWL_STYLE) & win::WS_VISIBLE) != 0);
  return true;
}

// Takes over an existing window without owning it: with mCreated false, the destructor unbinds it
// but does not destroy it. An invalid handle, or a node that already has a window, is ignored.
void OS_Window::UI_AttachWindow(win::HWND hwnd) {
  if (mHwnd || !win::IsWindow(hwnd)) return;
  Bind(hwnd);
  mCreated = false;
  SyncFromPlatform();
  UI_Node::UI_Show(win::IsWindowVisible(hwnd) != 0);
}

// After this the caller is responsible for the platform window. The destructor returns early once
// mHwnd is null, so it will not destroy the window even if it was created here. Returns null if
// there was none.
win::HWND OS_Window::UI_DetachOSWindow() {
  const win::HWND hwnd = mHwnd;
  if (hwnd) Unbind();
  return hwnd;
}

void OS_Window::Bind(win::HWND hwnd) {
  mHwnd = hwnd;
  const auto current = reinterpret_cast<win::WNDPROC>(win::GetWindowLongPtrW(hwnd, win::GWLP_WNDPROC));
  // For a class registered here the current procedure is already WindowProc. Storing that as the
  // previous one would make CallPrevious call itself without end, so the default procedure is
  // stored instead.
  mPreviousProc = (!current || current == &OS_Window::WindowProc) ? &win::DefWindowProcW : current;
  if (current != &OS_Window::WindowProc) {
    win::SetWindowLongPtrW(hwnd, win::GWLP_WNDPROC, reinterpret_cast<win::LONG_PTR>(&OS_Window::WindowProc));
  }
  win::SetPropW(hwnd, kPropertyName, static_cast<win::HANDLE>(this));
  Registry().push_back(this);
}

// Leaves the registry and clears mHwnd before touching the platform window, so the node counts as
// windowless even when the handle is no longer valid and the rest is skipped.
void OS_Window::Unbind() {
  const win::HWND hwnd = mHwnd;
  mHwnd = nullptr;
  auto& r = Registry();
  r.erase(std::remove(r.begin(), r.end(), this), r.end());
  if (!win::IsWindow(hwnd)) return;
  win::RemovePropW(hwnd, kPropertyName);
  // The procedure is put back only if ours is still the installed one. If someone else has since
  // placed theirs in front, overwriting it would cut them out of the chain.
  if (reinterpret_cast<win::WNDPROC>(win::GetWindowLongPtrW(hwnd, win::GWLP_WNDPROC)) == &OS_Window::WindowProc) {
    win::SetWindowLongPtrW(hwnd, win::GWLP_WNDPROC, reinterpret_cast<win::LONG_PTR>(mPreviousProc));
  }
}

win::HWND OS_Window::GetPlatformWindow(bool) const { return mHwnd; }

OS_Window* OS_Window::FromPlatformWindow(win::HWND hwnd) {
  return hwnd ? static_cast<OS_Window*>(win::GetPropW(hwnd, kPropertyName)) : nullptr;
}

win::DWORD OS_Window::UI_GetWindowStyleFlags() const {
  return mHwnd ? win::DWORD(win::GetWindowLongW(mHwnd, win::GWL_STYLE)) : 0;
}

win::DWORD OS_Window::UI_GetWindowExStyleFlags() const {
  return mHwnd ? win::DWORD(win::GetWindowLongW(mHwnd, win::GWL_EXSTYLE)) : 0;
}

// Entry point for the messages of bound windows. The client function runs first and may suppress
// the toolkit's handling, in which case the result is whatever the event holds.
win::LRESULT OS_Window::WindowProc(win::HWND hwnd, win::UINT msg, win::WPARAM wParam, win::LPARAM lParam) {
  OS_Window* w = FromPlatformWindow(hwnd);
  // The first message of a window under creation has no property to look up yet, so it is bound
  // here. Once the pending object has its handle, messages of other unbound windows get default
  // handling.
  if (!w && gCreating && !gCreating->mHwnd) {
    w = gCreating;
    w->Bind(hwnd);
  }
  if (!w) return win::DefWindowProcW(hwnd, msg, wParam, lParam);
  // A handler may drop the last reference to the window, yet `w` is still used after the handlers
  // return.
  const boost::intrusive_ptr<OS_Window> hold = HoldIfShared(w);
  OS_Event event(hwnd, msg, wParam, lParam);
  if (w->mClientFunc) w->mClientFunc(&event);
  if (!event.GetSkipToolkitHandling()) w->UI_HandleOSEvent(&event);
  // The platform window is going: the node stays, without it.
  if (msg == win::WM_NCDESTROY && w->mHwnd == hwnd) w->Unbind();
  return event.GetResult();
}

// Uses the window stored in the event, not mHwnd, because a handler may have detached this object
// before the message is passed on.
win::LRESULT OS_Window::CallPrevious(const OS_Event& event) const {
  const win::WNDPROC proc = mPreviousProc ? mPreviousProc : &win::DefWindowProcW;
  return win::CallWindowProcW(proc, event.GetWindow(), event.GetMsg(), event.GetWParam(), event.GetLParam());
}

// Most messages continue to the previous procedure even after nodes have used them. The two early
// returns are the exceptions: painting of a created window and a refused mouse activation.
void OS_Window::UI_HandleOSEvent(OS_Event* event) {
  const win::UINT msg = event->GetMsg();
  MouseMessage mouse;
  int keyAction;
  if (DecodeMouse(msg, mouse)) {
    HandleMouse(*event);
  } else if (DecodeKey(msg, keyAction)) {
    HandleKey(*event);
  } else {
    switch (msg) {
      case win::WM_SIZE:
      case win::WM_MOVE: SyncFromPlatform(); break;
      case win::WM_PAINT:
        Paint();
        // A created window is fully painted by now. An attached one also lets its previous
        // procedure see the message.
        if (mCreated) {
          event->SetResult(0);
          return;
        }
        break;
      case win::WM_MOUSEACTIVATE:
        // Under a modal scope a window outside it neither activates nor takes the press.
        if (!UI_NodeManager::Get()->AcceptsInput(this)) {
          event->SetResult(win::MA_NOACTIVATEANDEAT);
          return;
        }
        // A child window's default handling hands the message on to its parent, so only the
        // top-level window asks the nodes, once for the press.
        if (!(UI_GetWindowStyleFlags() & win::WS_CHILD)) HandleMouseActivate();
        break;
      case win::WM_ACTIVATE: {
        const win::WORD state = win::LOWORD(event->GetWParam());
        UI_ActivationChanged(state == win::WA_INACTIVE    ? kWindowDeactivated
                             : state == win::WA_CLICKACTIVE ? kWindowClickActivated
                                                            : kWindowActivated);
        break;
      }
      case win::WM_ACTIVATEAPP: UI_NodeManager::Get()->SetApplicationFrontmost(event->GetWParam() != 0); break;
      case win::WM_CAPTURECHANGED: UI_NodeManager::Get()->PlatformCaptureLost(event->GetWindow()); break;
      default: break;
    }
  }
  event->SetResult(CallPrevious(*event));
}

// Without a platform window of its own, the node leaves the answer to the base class.
OS_Window* OS_Window::UI_GetOSWindow() const {
  if (mHwnd) return const_cast<OS_Window*>(this);
  return UI_Window::UI_GetOSWindow();
}

// Stores the client area as the node's local rectangle, relative to the parent's global origin.
// With a client origin of (110, 140) on screen and a parent at (100, 100), the local position
// becomes (10, 40). GetClientRect starts at zero, so right and bottom are the width and height.
void OS_Window::SyncFromPlatform() {
  if (!mHwnd) return;
  win::RECT client{};
  win::GetClientRect(mHwnd, &client);
  win::POINT origin{0, 0};
  win::ClientToScreen(mHwnd, &origin);
  const UI_Node* parent = UI_GetParent();
  const PointT<float> parentOrigin = parent ? parent->UI_LocalToGlobalF(PointT<float>(0, 0)) : PointT<float>(0, 0);
  const RectT<float> r(float(origin.x) - parentOrigin.x, float(origin.y) - parentOrigin.y, float(client.right),
                       float(client.bottom));
  const RectT<float> old = UI_GetLocalRectF(true);
  // An unchanged rectangle ends here, so the explicit sync after a placement does not repeat the
  // notification already given by WM_SIZE or WM_MOVE.
  if (r == old) return;
  StoreLocalRect(r);
  if (r.width != old.width || r.height != old.height) UI_SizeChanged(UI_GetLocalRectF(false));
}

// Takes the wanted client area in the parent's space and sizes the outer window around it. For a
// client area of 300 by 200 at (200, 150) and a frame of 8 pixels, with 31 on top, the outer
// window starts at (192, 119) and measures 316 by 239.
void OS_Window::PlacePlatformWindow(const RectT<float>& rect) {
  const UI_Node* parent = UI_GetParent();
  const PointT<float> parentOrigin = parent ? parent->UI_LocalToGlobalF(PointT<float>(0, 0)) : PointT<float>(0, 0);
  const RectT<long> client = kivcore::geom::RoundRect(
      RectT<float>(parentOrigin.x + rect.x, parentOrigin.y + rect.y, rect.width, rect.height), kivcore::geom::kRoundNearest);
  win::RECT outer{win::LONG(client.x), win::LONG(client.y), win::LONG(client.Right()), win::LONG(client.Bottom())};
  const win::DWORD style = UI_GetWindowStyleFlags();
  win::AdjustWindowRectEx(&outer, style, win::FALSE, UI_GetWindowExStyleFlags());
  win::POINT topLeft{outer.left, outer.top};
  // The platform positions child windows in their parent's client coordinates, top-level windows
  // in screen coordinates.
  if (style & win::WS_CHILD) win::ScreenToClient(win::GetParent(mHwnd), &topLeft);
  win::SetWindowPos(mHwnd, nullptr, topLeft.x, topLeft.y, outer.right - outer.left, outer.bottom - outer.top,
                    win::SWP_NOZORDER | win::SWP_NOACTIVATE);
  // The platform may adjust the requested size, and the position was rounded to whole pixels, so
  // the node stores what was really applied.
  SyncFromPlatform();
}

void OS_Window::UI_SetLocalRectF(const RectT<float>& rect) {
  if (!mHwnd) {
    UI_Window::UI_SetLocalRectF(rect);
    return;
  }
  PlacePlatformWindow(rect);
}

// With a platform window, the point is the outer corner, frame included: in screen coordinates for
// a top-level window, in the parent's client coordinates for a child.
void OS_Window::UI_Move(const PointT<long>& topLeft) {
  if (!mHwnd) {
    UI_Window::UI_Move(topLeft);
    return;
  }
  win::SetWindowPos(mHwnd, nullptr, int(topLeft.x), int(topLeft.y), 0, 0,
                    win::SWP_NOSIZE | win::SWP_NOZORDER | win::SWP_NOACTIVATE);
  SyncFromPlatform();
}

void OS_Window::UI_SetParent(UI_Container* parent) {
  UI_Window::UI_SetParent(parent);
  // The platform window has not moved, but its local rectangle is measured from the new parent's
  // origin and must be worked out again.
  SyncFromPlatform();
}

// Puts a child platform window under the platform window its parent node reports. Top-level
// windows, and nodes whose ancestors have no platform window yet, are left as they are.
void OS_Window::UI_SynchronizeParent() {
  if (!mHwnd || !(UI_GetWindowStyleFlags() & win::WS_CHILD)) return;
  const UI_Node* parent = UI_GetParent();
  OS_Window* host = parent ? parent->UI_GetOSWindow() : nullptr;
  const win::HWND platformParent = host ? host->GetPlatformWindow(false) : nullptr;
  if (!platformParent) return;
  if (win::GetParent(mHwnd) != platformParent) win::SetParent(mHwnd, platformParent);
  // SetParent keeps the old client-relative position, which means a different place under the new
  // parent, so the window is placed again from the node's rectangle.
  PlacePlatformWindow(UI_GetLocalRectF(true));
}

void OS_Window::UI_Show(bool show) {
  // SW_SHOWNA shows the window without activating it, so the focus stays where it is.
  if (mHwnd) win::ShowWindow(mHwnd, show ? win::SW_SHOWNA : win::SW_HIDE);
  UI_Window::UI_Show(show);
}

void OS_Window::UI_SetOpacity(float opacity) {
  UI_Window::UI_SetOpacity(opacity);
  // Child windows and nodes without a window keep the opacity in the node alone.
  if (!mHwnd || (UI_GetWindowStyleFlags() & win::WS_CHILD)) return;
  const win::DWORD ex = UI_GetWindowExStyleFlags();
  if (!(ex & win::WS_EX_LAYERED)) win::SetWindowLongW(mHwnd, win::GWL_EXSTYLE, win::LONG(ex | win::WS_EX_LAYERED));
  const float a = std::clamp(opacity, 0.0f, 1.0f);
  // Adding 0.5 rounds to the nearest step: an opacity of 0.5 gives 128. The layered style has to
  // be set before this call can take effect.
  win::SetLayeredWindowAttributes(mHwnd, 0, win::BYTE(a * 255.0f + 0.5f), win::LWA_ALPHA);
}

void OS_Window::UI_Invalidate(const RectT<long>* rect) {
  if (!mHwnd) {
    UI_Window::UI_Invalidate(rect);
    return;
  }
  if (!rect) {
    // A null rectangle marks the whole client area. No background erase is requested, as Paint
    // clears the area itself.
    win::InvalidateRect(mHwnd, nullptr, win::FALSE);
    return;
  }
  const win::RECT r{win::LONG(rect->x), win::LONG(rect->y), win::LONG(rect->Right()), win::LONG(rect->Bottom())};
  win::InvalidateRect(mHwnd, &r, win::FALSE);
}

void OS_Window::UI_NodeChanged(int change) {
  UI_Window::UI_NodeChanged(change);
  if (!mHwnd) return;
  const bool child = (UI_GetWindowStyleFlags() & win::WS_CHILD) != 0;
  const win::DWORD ex = UI_GetWindowExStyleFlags();
  switch (change) {
    case kNodeMoved:
      // An ancestor without a window of its own moved: the platform window follows the node.
      if (child) PlacePlatformWindow(UI_GetLocalRectF(true));
      break;
    case kNodeHitTestTransparent:
      if (!child) {
        // Records just the bits missing from the current style, so that undoing the change removes
        // what was added here. If opacity had already set WS_EX_LAYERED, only WS_EX_TRANSPARENT is
        // recorded. A repeated notification adds nothing and keeps the earlier record.
        mHitTestBits |= (win::WS_EX_LAYERED | win::WS_EX_TRANSPARENT) & ~ex;
        win::SetWindowLongW(mHwnd, win::GWL_EXSTYLE, win::LONG(ex | win::WS_EX_LAYERED | win::WS_EX_TRANSPARENT));
      }
      break;
    case kNodeHitTestOpaque:
      // Layering stays (the opacity may use it); only the pass-through added by change 5 goes.
      if (!child && (mHitTestBits & win::WS_EX_TRANSPARENT)) {
        win::SetWindowLongW(mHwnd, win::GWL_EXSTYLE, win::LONG(ex & ~win::WS_EX_TRANSPARENT));
      }
      mHitTestBits = 0;
      break;
    default: break;
  }
}

// An active override wins; otherwise the result is the outer window including its frame, or the
// node's own rectangle in global coordinates if there is no platform window.
RectT<long> OS_Window::UI_GetGlobalStructureRect() const {
  if (mStructureOverride) return *mStructureOverride;
  if (mHwnd) {
    win::RECT r{};
    win::GetWindowRect(mHwnd, &r);
    return FromRECT(r);
  }
  return UI_LocalToGlobal(UI_GetLocalRect(false));
}

// The rectangle describes the outer window, so no frame is added, unlike in UI_SetLocalRectF,
// which takes the client area.
void OS_Window::UI_SetGlobalStructureRect(const RectT<long>& rect) {
  if (!mHwnd) {
    const UI_Node* parent = UI_GetParent();
    const RectT<long> local = parent ? parent->UI_GlobalToLocal(rect) : rect;
    UI_Window::UI_SetLocalRectF(RectT<float>(local));
    return;
  }
  win::POINT topLeft{win::LONG(rect.x), win::LONG(rect.y)};
  if (UI_GetWindowStyleFlags() & win::WS_CHILD) win::ScreenToClient(win::GetParent(mHwnd), &topLeft);
  win::SetWindowPos(mHwnd, nullptr, topLeft.x, topLeft.y, int(rect.width), int(rect.height),
                    win::SWP_NOZORDER | win::SWP_NOACTIVATE);
  SyncFromPlatform();
}

// Overrides the reported structure rectangle for the lifetime of this object. The former override
// is saved, so nested objects restore each other when they are destroyed in reverse order.
OS_Window::SetGlobalStructureRect::SetGlobalStructureRect(OS_Window* window, const RectT<long>& rect)
    : mWindow(window), mPrevious(window->mStructureOverride) {
  mWindow->mStructureOverride = rect;
}

OS_Window::SetGlobalStructureRect::~SetGlobalStructureRect() { mWindow->mStructureOverride = mPrevious; }

void OS_Window::UI_Activate() {
  if (!mHwnd) return;
  // A child window cannot be the active one, so its top-level ancestor is activated.
  win::SetActiveWindow(win::GetAncestor(mHwnd, win::GA_ROOT));
}

void OS_Window::UI_EnumerateAllWindows(const boost::function<bool(OS_Window*)>& callback) {
  // A copy: the callback may create or destroy windows.
  const std::vector<OS_Window*> windows = Registry();
  for (OS_Window* w : windows) {
    const auto& live = Registry();
    // A window unbound by an earlier callback may be a dangling pointer in the copy; it is looked
    // up by address before being used.
    if (std::find(live.begin(), live.end(), w) == live.end()) continue;
    if (!callback(w)) return;
  }
}

// Forces pending paint messages through at once; areas that are not invalid are not redrawn. No
// flags means no work, and flag 2 extends the update to all descendant platform windows.
void OS_Window::PaintNow(kivcore::utility::Flags<unsigned long> flags) {
  if (!mHwnd || flags.Get() == 0) return;
  const boost::intrusive_ptr<OS_Window> hold = HoldIfShared(this);
  win::UpdateWindow(mHwnd);
  if (flags.Test(2)) {
    win::EnumChildWindows(
        mHwnd, [](win::HWND child, win::LPARAM) -> win::BOOL {
          win::UpdateWindow(child);
          return win::TRUE;
        },
        0);
  }
}

void OS_Window::Paint() {
  win::PAINTSTRUCT ps{};
  // BeginPaint and EndPaint must run even when there is no surface to draw on, as they mark the
  // area as painted; otherwise the platform would keep sending WM_PAINT.
  win::BeginPaint(mHwnd, &ps);
  if (cairo_surface_t* image = win::GetWindowSurface(mHwnd)) {
    const boost::intrusive_ptr<skervin::cairo::Surface> root(new skervin::cairo::Surface(image));
    const RectT<float> area(FromRECT(ps.rcPaint));
    root->ClipToRect(area);
    // Every paint starts from a clear area, so nothing of an earlier paint shows through.
    root->Clear(area);
    skervin::Skervin context(UI_GetDrawSupplier(), root.get());
    if (UI_SupportsSkervin()) UI_Draw(&context);
    // Completes any drawing cairo has pending before the paint is ended.
    cairo_surface_flush(image);
  }
  win::EndPaint(mHwnd, &ps);
}

// Offers the event to the manager's filter first, then to the input capture, then to the target
// node and its parents. The first to accept it ends the walk.
void OS_Window::HandleMouse(const OS_Event& event) {
  UI_NodeManager* m = UI_NodeManager::Get();
  if (!m->AcceptsInput(this)) return;
  MouseMessage mm{};
  DecodeMouse(event.GetMsg(), mm);
  const PointT<float> local = ClientPoint(event.GetLParam());
  const PointT<float> global = UI_LocalToGlobalF(local);
  const MouseEvent base(mm.action, mm.button, mm.clicks, local, global, utility::GetCurrentModKeys());
  UI_Node* found = UI_FindNodeAt(local);
  // A point that hits no node belongs to the window itself. The reference keeps the target alive
  // while handlers change the tree.
  const boost::intrusive_ptr<UI_Node> target(found ? found : this);
  if (m->FilterMouseEvent(target.get(), base)) return;

  if (const boost::intrusive_ptr<InputCapture> capture = m->GetInputCapture()) {
    UI_Node* node = capture->GetNode();
    // The capturing node receives positions in its own space, even when the mouse is over another
    // node or window.
    const PointT<float> at = node ? node->UI_GlobalToLocalF(global) : local;
    // A capture that returns false lets the event go on to the normal route. While it returns
    // true, the node under the mouse is not updated.
    if (capture->DoMouseEvent(base.At(at))) {
      if (mm.action == MouseEvent::kMove && !capture->DoCursor(at, base.GetModKey())) {
        utility::SetDisplayedCursor(utility::kCursorArrow);
      }
      return;
    }
  }
  if (mm.action == MouseEvent::kMove) m->UpdateMouseOver(target.get());
  for (boost::intrusive_ptr<UI_Node> n = target; n; n = n->UI_GetParent()) {
    // The target stays the same on the way up, while the position is converted for each node. A
    // global point (150, 90) is (50, 40) for a node at (100, 50) and (60, 50) for its parent at
    // (90, 40).
    if (n->UI_DoMouseEvent(target.get(), base.At(n->UI_GlobalToLocalF(global)))) break;
  }
  if (mm.action == MouseEvent::kMove) UpdateCursor(target.get(), global);
}

// The nearest node that sets a cursor wins; if none does, the arrow is shown so that an earlier
// node's cursor does not linger.
void OS_Window::UpdateCursor(UI_Node* target, const PointT<float>& global) {
  const auto modifiers = utility::GetCurrentModKeys();
  for (boost::intrusive_ptr<UI_Node> n = target; n; n = n->UI_GetParent()) {
    if (n->UI_DoCursor(target, n->UI_GlobalToLocalF(global), modifiers)) return;
  }
  if (utility::ResourceManager* r = UI_NodeManager::Get()->GetResourceManager()) {
    r->DisplayCursor(utility::kCursorArrow);
  } else {
    utility::SetDisplayedCursor(utility::kCursorArrow);
  }
}

void OS_Window::HandleMouseActivate() {
  // The top-level window asks; the press is meant for the window under the cursor.
  const PointT<long> cursor = GetGlobalMousePosition();
  OS_Window* w = FromPlatformWindow(win::WindowFromPoint(win::POINT{win::LONG(cursor.x), win::LONG(cursor.y)}));
  // The window under the cursor may not be bound to the toolkit; this window then stands in.
  if (!w) w = this;
  UI_NodeManager* m = UI_NodeManager::Get();
  UI_Node* found = w->UI_FindNodeAt(w->UI_GlobalToLocalF(PointT<float>(cursor)));
  const boost::intrusive_ptr<UI_Node> target(found ? found : w);
  if (!m->AcceptsInput(target.get())) return;
  for (boost::intrusive_ptr<UI_Node> n = target; n; n = n->UI_GetParent()) {
    if (n->UI_DoMouseActivate()) return;
  }
}

void OS_Window::HandleKey(const OS_Event& event) {
  UI_NodeManager* m = UI_NodeManager::Get();
  if (!m->AcceptsInput(this)) return;
  int action = 0;
  DecodeKey(event.GetMsg(), action);
  // For character messages the parameter holds a UTF-16 unit; for key-down and key-up it is a
  // virtual key code, so no character is given.
  const char16_t ch = action == KeyboardEvent::kChar ? char16_t(event.GetWParam()) : u'\0';
  const KeyboardEvent key(action, static_cast<unsigned long>(event.GetWParam()), ch, utility::GetCurrentModKeys());
  if (const boost::intrusive_ptr<InputCapture> capture = m->GetInputCapture()) {
    if (capture->DoKeyboardEvent(key)) return;
  }
  UI_Node* leaf = m->GetKeyboardFocusLeaf();
  // Keys go to the focused node, which may be in another window. If it is outside the current
  // modal scope, or nothing has the focus, this window takes them.
  const boost::intrusive_ptr<UI_Node> target(leaf && m->AcceptsInput(leaf) ? leaf : this);
  for (boost::intrusive_ptr<UI_Node> n = target; n; n = n->UI_GetParent()) {
    if (n->UI_DoKeyboardEvent(target.get(), key)) return;
  }
  // Nobody used the key: Tab moves the focus.
  target->UI_DoAdvanceKeyboardFocus(target.get(), key);
}

}  // namespace kivui::ui
