// Regions, device contexts, painting, layered opacity and the backing images.
#include <win/Gdi.h>
#include <win/Surface.h>
#include <win/TestControl.h>

#include "Desktop.h"

namespace win {

using detail::D;
using detail::RectSet;
using detail::WindowRecord;

namespace {

// The pointer is good while the lock is held and the region stays in the map. Null and spent
// handles are simply not found.
RectSet* FindRegion(HRGN region) {
  auto it = D().regions.find(region);
  return it == D().regions.end() ? nullptr : it->second.get();
}

int KindOf(const RectSet& set) {
  if (set.IsEmpty()) return NULLREGION;
  return set.Rects().size() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

RectSet ShapeOnScreen(const WindowRecord& w) {
  const RECT r = detail::ScreenRect(w);
  if (!w.region) return RectSet(r);
  // Works on a copy, as Offset would otherwise move the window's own region. The final
  // intersection cuts off whatever part of the region reaches beyond the window's rectangle.
  RectSet shape = *w.region;
  shape.Offset(r.left, r.top);
  shape.IntersectWith(r);
  return shape;
}

// What of the window can be seen: inside every ancestor's client area and shape, not under a shown sibling
// above it at any level. Layered windows are composited over the others and so cover nothing.
RectSet VisibleRegion(const WindowRecord& w, bool wholeWindow) {
  if (!detail::IsShown(w)) return RectSet();
  // Starts from the whole rectangle or the client area, cut to the window's own shape; the steps
  // below only take away from it.
  RectSet vis = RectSet::Intersection(
      RectSet(wholeWindow ? detail::ScreenRect(w) : detail::ClientScreenRect(w)), ShapeOnScreen(w));
  const WindowRecord* cur = &w;
  while (cur) {
    // Siblings are listed topmost first, so the loop ends at the window itself and those below it
    // are not subtracted. If the window spans x 0 to 100 and one above it spans 50 to 150 over its
    // full height, 0 to 50 remains.
    for (HWND h : D().Siblings(*cur)) {
      if (h == cur->handle) break;
      const WindowRecord* above = D().Find(h);
      if (!above || !(above->style & WS_VISIBLE) || (above->exStyle & WS_EX_LAYERED)) continue;
      vis = RectSet::Difference(vis, ShapeOnScreen(*above));
    }
    const WindowRecord* parent = cur->parent ? D().Find(cur->parent) : nullptr;
    if (parent) {
      vis.IntersectWith(detail::ClientScreenRect(*parent));
      vis = RectSet::Intersection(vis, ShapeOnScreen(*parent));
    }
    // Climbing on repeats this for the parent, because whatever covers the parent covers its
    // children too.
    cur = parent;
  }
  if (w.style & WS_CLIPCHILDREN) {
    for (HWND h : w.children) {
      const WindowRecord* c = D().Find(h);
      if (c && (c->style & WS_VISIBLE)) vis = RectSet::Difference(vis, ShapeOnScreen(*c));
    }
  }
  return vis;
}

HDC NewDC(HWND hwnd, bool wholeWindow) {
  const HDC dc = reinterpret_cast<HDC>(D().NewHandleValue());
  D().dcs[dc] = detail::DCRecord{hwnd, wholeWindow};
  return dc;
}

HDC GetDCFor(HWND hwnd, bool wholeWindow) {
  auto lock = D().Lock();
  // A switch set by SetGetDCFails that makes GetDC and GetWindowDC fail. BeginPaint calls NewDC
  // directly and is not affected.
  if (D().getDCFails) {
    detail::SetError(ERROR_DC_NOT_FOUND);
    return nullptr;
  }
  // The desktop window has no record, so its handle is turned into null, which stands for the
  // screen.
  if (hwnd == D().DesktopHandle()) hwnd = nullptr;
  if (hwnd && !D().Find(hwnd)) {
    detail::SetError(ERROR_INVALID_WINDOW_HANDLE);
    return nullptr;
  }
  return NewDC(hwnd, wholeWindow);
}

}  // namespace

HRGN CreateRectRgn(int left, int top, int right, int bottom) {
  auto lock = D().Lock();
  // Corners may come in either order; (30, 5, 10, 20) is stored as left 10 and right 30.
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
  const HRGN region = reinterpret_cast<HRGN>(D().NewHandleValue());
  D().regions[region] = std::make_unique<RectSet>(RECT{left, top, right, bottom});
  return region;
}

int OffsetRgn(HRGN region, int dx, int dy) {
  auto lock = D().Lock();
  RectSet* set = FindRegion(region);
  if (!set) return ERROR;
  set->Offset(dx, dy);
  return KindOf(*set);
}

int GetRgnBox(HRGN region, LPRECT rect) {
  auto lock = D().Lock();
  RectSet* set = FindRegion(region);
  if (!set || !rect) return ERROR;
  *rect = set->Bounds();
  return KindOf(*set);
}

BOOL PtInRegion(HRGN region, int x, int y) {
  auto lock = D().Lock();
  RectSet* set = FindRegion(region);
  return set && set->Contains(x, y);
}

BOOL DeleteObject(HGDIOBJ object) {
  auto lock = D().Lock();
  // Regions are the one kind of object deleted here. Other handles, and a region already handed to
  // a window, give FALSE.
  return D().regions.erase(static_cast<HRGN>(object)) ? TRUE : FALSE;
}

int SetWindowRgn(HWND hwnd, HRGN region, BOOL redraw) {
  auto lock = D().Lock();
  WindowRecord* w = D().Find(hwnd);
  if (!w) {
    detail::SetError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  if (!region) {
    // A null region removes the shape, so the full rectangle counts again.
    w->region.reset();
  } else {
    auto it = D().regions.find(region);
    if (it == D().regions.end()) return 0;
    // The window owns it from here on: the handle is spent.
    w->region = std::move(it->second);
    D().regions.erase(it);
  }
  // Without redraw the update area stays as it was, though the new shape already takes effect for
  // hit testing and visibility.
  if (redraw) detail::InvalidateAll(*w);
  return 1;
}

// Copies the window's region into one the caller has created, so later changes to the copy do not
// reach the window. A window without a region gives ERROR.
int GetWindowRgn(HWND hwnd, HRGN region) {
  auto lock = D().Lock();
  WindowRecord* w = D().Find(hwnd);
  RectSet* out = FindRegion(region);
  if (!w || !out || !w->region) return ERROR;
  *out = *w->region;
  return KindOf(*out);
}

// Answers 1 on success and -1 on failure, not a region kind. The result is in screen coordinates,
// and a hidden window gives success with an empty region.
int GetRandomRgn(HDC dc, HRGN region, int which) {
  auto lock = D().Lock();
  auto it = D().dcs.find(dc);
  RectSet* out = FindRegion(region);
  if (which != SYSRGN || it == D().dcs.end() || !out) return -1;
  // A screen DC sees the union of the monitors, so gaps between them are left out.
  if (!it->second.hwnd) {
    RectSet screen;
    for (const auto& m : D().monitors) screen.Add(m.monitor);
    *out = screen;
    return 1;
  }
  // The DC may outlive its window, so the handle is looked up afresh.
  WindowRecord* w = D().Find(it->second.hwnd);
  if (!w) return -1;
  *out = VisibleRegion(*w, it->second.wholeWindow);
  return 1;
}

HDC GetDC(HWND hwnd) { return GetDCFor(hwnd, false); }

HDC GetWindowDC(HWND hwnd) { return GetDCFor(hwnd, true); }

int ReleaseDC(HWND, HDC dc) {
  auto lock = D().Lock();
  return D().dcs.erase(dc) ? 1 : 0;
}

HWND WindowFromDC(HDC dc) {
  auto lock = D().Lock();
  auto it = D().dcs.find(dc);
  // Null both for an unknown DC and for one of the screen.
  return it == D().dcs.end() ? nullptr : it->second.hwnd;
}

BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase) {
  auto lock = D().Lock();
  auto invalidate = [&](WindowRecord& w) {
    const RECT client = detail::ClientRect(w);
    // The rectangle is in client coordinates and is cut to the client area; null means the whole
    // of it.
    w.update.Add(rect ? detail::IntersectRects(*rect, client) : client);
    // A pending erase request is kept: a later call with erase FALSE does not cancel it.
    w.erase = w.erase || erase;
  };
  if (!hwnd) {
    // A null window invalidates every window on the desktop, each with the rectangle taken in its
    // own client coordinates.
    for (auto& [handle, w] : D().windows) invalidate(*w);
    return TRUE;
  }
  WindowRecord* w = D().Find(hwnd);
  if (!w) {
    detail::SetError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  invalidate(*w);
  return TRUE;
}

BOOL ValidateRect(HWND hwnd, const RECT* rect) {
  auto lock = D().Lock();
  WindowRecord* w = D().Find(hwnd);
  if (!w) return FALSE;
  if (rect) {
    w->update.Subtract(*rect);
  } else {
    w->update = RectSet();
  }
  // The erase request belongs to the update area and ends once nothing is left to paint.
  if (w->update.IsEmpty()) w->erase = false;
  return TRUE;
}

BOOL GetUpdateRect(HWND hwnd, LPRECT rect, BOOL) {
  auto lock = D().Lock();
  WindowRecord* w = D().Find(hwnd);
  if (!w) return FALSE;
  // Reports the bounding box and leaves the update area pending; two dirty corners give one
  // rectangle that spans both.
  if (rect) *rect = w->update.Bounds();
  return !w->update.IsEmpty();
}

BOOL UpdateWindow(HWND hwnd) {
  {
    auto lock = D().Lock();
    WindowRecord* w = D().Find(hwnd);
    if (!w) return FALSE;
    // Hidden windows and those with nothing to paint get no message, and that still counts as
    // success. The scope ends before Send, so the handler runs without the lock.
    if (!detail::IsShown(*w) || w->update.IsEmpty()) return TRUE;
  }
  detail::Send(hwnd, WM_PAINT, 0, 0);
  return TRUE;
}

HDC BeginPaint(HWND hwnd, PAINTSTRUCT* paint) {
  auto lock = D().Lock();
  WindowRecord* w = D().Find(hwnd);
  if (!w || !paint) return nullptr;
  *paint = PAINTSTRUCT{};
  paint->hdc = NewDC(hwnd, false);
  paint->fErase = w->erase;
  paint->rcPaint = w->update.Bounds();
  // The area is cleared here rather than in EndPaint, so whatever is invalidated during painting
  // stays pending for the next WM_PAINT. It has to come after rcPaint and fErase are filled from
  // it.
  w->update = RectSet();
  w->erase = false;
  return paint->hdc;
}

BOOL EndPaint(HWND, const PAINTSTRUCT* paint) {
  if (!paint) return FALSE;
  auto lock = D().Lock();
  D().dcs.erase(paint->hdc);
  return TRUE;
}

BOOL SetLayeredWindowAttributes(HWND hwnd, COLORREF key, BYTE alpha, DWORD flags) {
  auto lock = D().Lock();
  WindowRecord* w = D().Find(hwnd);
  if (!w || !(w->exStyle & WS_EX_LAYERED)) {
    detail::SetError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  // Values not named in flags keep their old setting, but the flags are replaced as a whole. After
  // a call with LWA_COLORKEY alone the old alpha is still stored, yet the compositor draws the
  // window opaque.
  if (flags & LWA_ALPHA) w->alpha = alpha;
  if (flags & LWA_COLORKEY) w->colorKey = key;
  w->layeredFlags = flags;
  return TRUE;
}

BOOL GetLayeredWindowAttributes(HWND hwnd, COLORREF* key, BYTE* alpha, DWORD* flags) {
  auto lock = D().Lock();
  WindowRecord* w = D().Find(hwnd);
  if (!w || !(w->exStyle & WS_EX_LAYERED)) return FALSE;
  if (key) *key = w->colorKey;
  if (alpha) *alpha = w->alpha;
  if (flags) *flags = w->layeredFlags;
  return TRUE;
}

cairo_surface_t* GetWindowSurface(HWND hwnd) {
  auto lock = D().Lock();
  WindowRecord* w = D().Find(hwnd);
  if (!w) return nullptr;
  const RECT c = detail::ClientRect(*w);
  // The window owns the image and the caller borrows it: a later call after a size change, or
  // ApplyRect resizing the client area, frees it.
  cairo_surface_t* s = w->surface.get();
  // ClientRect starts at (0, 0), so right and bottom are the width and height. A mismatch yields a
  // new, fully transparent image and the old drawing is lost.
  if (!s || cairo_image_surface_get_width(s) != c.right || cairo_image_surface_get_height(s) != c.bottom) {
    w->surface.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, c.right, c.bottom));
  }
  return w->surface.get();
}

namespace test {

void SetGetDCFails(bool fail) {
  auto lock = D().Lock();
  D().getDCFails = fail;
}

}  // namespace test

}  // namespace win
