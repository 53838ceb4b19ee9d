#pragma once
// Not a Windows call: the backing image of each window, which the toolkit paints into.
#include <memory>

#include <cairo.h>

#include <win/Types.h>

namespace win {

// A Cairo ARGB32 image of the window's client size, owned by the desktop. It is replaced (blank,
// the client invalidated) when the client size changes and freed with the window, so keep it only
// for the duration of a paint. Null for an invalid handle.
cairo_surface_t* GetWindowSurface(HWND hwnd);

struct SurfaceDeleter {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
using SurfacePtr = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

}  // namespace win
