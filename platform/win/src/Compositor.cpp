// The desktop composited into one image.
#include <win/TestControl.h>

#include "Desktop.h"

namespace win::test {

using detail::D;
using detail::WindowRecord;

namespace {

// Splits 0xAARRGGBB into the 0 to 1 channels cairo takes. 0x80FF0000 gives red 1.0, green and blue
// 0, and alpha 128/255, about 0.5.
void SetColor(cairo_t* cr, uint32_t argb) {
  cairo_set_source_rgba(cr, ((argb >> 16) & 0xFF) / 255.0, ((argb >> 8) & 0xFF) / 255.0,
                        (argb & 0xFF) / 255.0, ((argb >> 24) & 0xFF) / 255.0);
}

void FillRect(cairo_t* cr, const RECT& r) {
  cairo_rectangle(cr, r.left, r.top, r.right - r.left, r.bottom - r.top);
  cairo_fill(cr);
}

// The window's shape on screen as the current clip.
void ClipToShape(cairo_t* cr, const WindowRecord& w, const RECT& screen, POINT origin) {
  cairo_rectangle(cr, screen.left - origin.x, screen.top - origin.y, screen.right - screen.left,
                  screen.bottom - screen.top);
  // cairo_clip intersects with the clip already in force and empties the path, so a child drawn
  // within its parent's clip cannot paint outside the parent.
  cairo_clip(cr);
  // Region rectangles count from the window's own corner, hence the added screen.left and
  // screen.top. They go into one path before clipping, since clipping to them one by one would
  // leave just their intersection.
  if (w.region) {
    for (const RECT& r : w.region->Rects()) {
      cairo_rectangle(cr, r.left + screen.left - origin.x, r.top + screen.top - origin.y, r.right - r.left,
                      r.bottom - r.top);
    }
    cairo_clip(cr);
  }
}

// Frame, client image, then the children bottom first, all inside the window's shape.
void DrawWindow(cairo_t* cr, const WindowRecord& w, POINT origin, bool topLevel) {
  const RECT screen = detail::ScreenRect(w);
  const RECT client = detail::ClientScreenRect(w);
  const auto shift = [&](RECT r) {
    return RECT{r.left - origin.x, r.top - origin.y, r.right - origin.x, r.bottom - origin.y};
  };
  cairo_save(cr);
  ClipToShape(cr, w, screen, origin);
  const detail::Insets in = detail::InsetsFor(w.style, w.exStyle);
  if (in.left || in.top || in.right || in.bottom) {
    SetColor(cr, kFrameColor);
    FillRect(cr, shift(screen));
    if ((w.style & WS_CAPTION) == WS_CAPTION) {
      const bool active = topLevel ? w.captionActive : false;
      SetColor(cr, active ? kActiveCaptionColor : kInactiveCaptionColor);
      // The caption starts below the border, whose width is in.left; in.top also holds the caption
      // height. With a border of 4 and a top inset of 24 the bar is 20 high.
      FillRect(cr, shift(RECT{client.left, screen.top + in.left, client.right, client.top}));
    }
  }
  const RECT c = shift(client);
  cairo_rectangle(cr, c.left, c.top, c.right - c.left, c.bottom - c.top);
  cairo_clip(cr);
  if (w.surface) {
    cairo_set_source_surface(cr, w.surface.get(), c.left, c.top);
    cairo_paint(cr);
  }
  // Children are stored topmost first, so the reverse walk paints the lowest first and lets later
  // ones cover it.
  for (auto it = w.children.rbegin(); it != w.children.rend(); ++it) {
    const WindowRecord* child = D().Find(*it);
    if (child && (child->style & WS_VISIBLE)) DrawWindow(cr, *child, origin, false);
  }
  cairo_restore(cr);
}

}  // namespace

SurfacePtr CompositeDesktop() {
  auto lock = D().Lock();
  const RECT virt = detail::VirtualScreen();
  SurfacePtr image(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, virt.right - virt.left, virt.bottom - virt.top));
  cairo_t* cr = cairo_create(image.get());
  SetColor(cr, kDesktopColor);
  cairo_paint(cr);
  const POINT origin{virt.left, virt.top};
  for (auto it = D().topLevel.rbegin(); it != D().topLevel.rend(); ++it) {
    const WindowRecord* w = D().Find(*it);
    if (!w || !(w->style & WS_VISIBLE) || (w->style & WS_MINIMIZE)) continue;
    const bool blended = (w->exStyle & WS_EX_LAYERED) && (w->layeredFlags & LWA_ALPHA) && w->alpha != 255;
    // The group gathers the window and its children into one picture, so the alpha applies once to
    // the result. Fading each part separately would let a parent show through its children.
    if (blended) cairo_push_group(cr);
    DrawWindow(cr, *w, origin, true);
    if (blended) {
      cairo_pop_group_to_source(cr);
      cairo_paint_with_alpha(cr, w->alpha / 255.0);
    }
  }
  cairo_destroy(cr);
  // Flushing completes pending drawing before a caller reads the pixels directly.
  cairo_surface_flush(image.get());
  return image;
}

bool WriteDesktopPNG(const std::string& path) {
  const SurfacePtr image = CompositeDesktop();
  return cairo_surface_write_to_png(image.get(), path.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace win::test
