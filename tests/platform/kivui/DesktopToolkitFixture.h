#pragma once
// Toolkit tests through the desktop: a reset desktop and fresh toolkit singletons around each test.
#include <cstdint>

#include <win/Surface.h>
#include <win/TestControl.h>
#include <win/Windows.h>

#include "platform/kivui/ToolkitFixture.h"

namespace kivtest {

class DesktopToolkitTest : public ToolkitTest {
 protected:
  void SetUp() override {
    win::test::ResetDesktop();
    ToolkitTest::SetUp();
  }
  void TearDown() override {
    ToolkitTest::TearDown();
    win::test::ResetDesktop();
  }

  // A pixel of the window's own image as 0xAARRGGBB (premultiplied, as Cairo keeps it).
  static uint32_t WindowPixel(win::HWND hwnd, int x, int y) {
    cairo_surface_t* s = win::GetWindowSurface(hwnd);
    if (!s) return 0;
    cairo_surface_flush(s);
    const unsigned char* row = cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s);
    return reinterpret_cast<const uint32_t*>(row)[x];
  }
  // A pixel of the composited desktop.
  static uint32_t DesktopPixel(int x, int y) {
    const win::SurfacePtr image = win::test::CompositeDesktop();
    cairo_surface_flush(image.get());
    const unsigned char* row = cairo_image_surface_get_data(image.get()) + y * cairo_image_surface_get_stride(image.get());
    return reinterpret_cast<const uint32_t*>(row)[x];
  }
};

}  // namespace kivtest
