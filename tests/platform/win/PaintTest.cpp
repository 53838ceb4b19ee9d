// Painting into the backing images, the update region and the composited desktop.
#include "DesktopFixture.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

using namespace win;

namespace {

class Painting : public wintest::DesktopTest {
 protected:
  // Windows whose WM_PAINT fills the client with their colour (0xRRGGBB, opaque).
  void PaintSolid(std::vector<std::pair<HWND, uint32_t>> colors) {
    handler = [this, colors](HWND hwnd, UINT msg, WPARAM, LPARAM, LRESULT&) {
      if (msg != WM_PAINT) return false;
      for (const auto& [h, rgb] : colors) {
        if (h != hwnd) continue;
        PAINTSTRUCT ps;
        BeginPaint(hwnd, &ps);
        painted.push_back(hwnd);
        lastPaint = ps.rcPaint;
        cairo_t* cr = cairo_create(GetWindowSurface(hwnd));
        cairo_set_source_rgb(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0);
        cairo_paint(cr);
        cairo_destroy(cr);
        EndPaint(hwnd, &ps);
        return true;
      }
      return false;
    };
  }

  static uint32_t Pixel(cairo_surface_t* s, int x, int y) {
    cairo_surface_flush(s);
    const unsigned char* row = cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s);
    return reinterpret_cast<const uint32_t*>(row)[x];
  }

  std::vector<HWND> painted;
  RECT lastPaint{};
};

TEST_F(Painting, APaintedWindowReadsBackAsPixels) {
  HWND hwnd = Make(WS_POPUP | WS_VISIBLE, {0, 0, 40, 30});
  PaintSolid({{hwnd, 0x336699}});
  PumpMessages();
  EXPECT_EQ(painted, std::vector<HWND>{hwnd});
  cairo_surface_t* s = GetWindowSurface(hwnd);
  ASSERT_EQ(cairo_image_surface_get_width(s), 40);
  ASSERT_EQ(cairo_image_surface_get_height(s), 30);
  EXPECT_EQ(Pixel(s, 0, 0), 0xFF336699u);
  EXPECT_EQ(Pixel(s, 39, 29), 0xFF336699u);
  // Validated: the next pump paints nothing.
  PumpMessages();
  EXPECT_EQ(painted.size(), 1u);
}

TEST_F(Painting, InvalidationAccumulatesAndUpdateWindowPaintsAtOnce) {
  HWND hwnd = Make(WS_POPUP | WS_VISIBLE, {0, 0, 100, 100});
  HWND hidden = Make(WS_POPUP, {0, 0, 100, 100});
  PaintSolid({{hwnd, 0xFF0000}, {hidden, 0x00FF00}});
  PumpMessages();
  painted.clear();
  const RECT a{10, 10, 20, 20};
  const RECT b{50, 40, 60, 200};  // clipped to the client
  InvalidateRect(hwnd, &a, FALSE);
  InvalidateRect(hwnd, &b, FALSE);
  InvalidateRect(hidden, nullptr, FALSE);
  RECT pending{};
  EXPECT_TRUE(GetUpdateRect(hwnd, &pending, FALSE));
  EXPECT_TRUE(UpdateWindow(hwnd));
  EXPECT_EQ(painted, std::vector<HWND>{hwnd});  // before any pump, and only the shown window
  EXPECT_EQ(lastPaint.left, 10);
  EXPECT_EQ(lastPaint.top, 10);
  EXPECT_EQ(lastPaint.right, 60);
  EXPECT_EQ(lastPaint.bottom, 100);
  EXPECT_FALSE(GetUpdateRect(hwnd, &pending, FALSE));
  // Posted messages go before paints.
  PostMessageW(hwnd, WM_USER, 0, 0);
  InvalidateRect(hwnd, nullptr, FALSE);
  test::ClearMessageLog();
  PumpMessages();
  const auto seen = Logged({WM_USER, WM_PAINT});
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].message, WM_USER);
  EXPECT_EQ(seen[1].message, WM_PAINT);
}

TEST_F(Painting, AResizeReplacesTheImageAndAsksForAPaint) {
  HWND hwnd = Make(WS_POPUP | WS_VISIBLE, {0, 0, 40, 30});
  PaintSolid({{hwnd, 0x0000FF}});
  PumpMessages();
  MoveWindow(hwnd, 0, 0, 80, 20, TRUE);
  cairo_surface_t* s = GetWindowSurface(hwnd);
  EXPECT_EQ(cairo_image_surface_get_width(s), 80);
  EXPECT_EQ(Pixel(s, 0, 0), 0u);  // blank until painted
  PumpMessages();
  EXPECT_EQ(painted.size(), 2u);
  EXPECT_EQ(Pixel(GetWindowSurface(hwnd), 79, 19), 0xFF0000FFu);
}

TEST_F(Painting, TheDesktopCompositesWithAnOverlayBlendedAtFifteenPercent) {
  test::SetMonitors({{{0, 0, 200, 150}, {0, 0, 200, 150}}});
  HWND target = Make(WS_POPUP | WS_VISIBLE, {20, 20, 120, 120});
  HWND overlay = Make(WS_POPUP, {40, 40, 100, 100}, target, WS_EX_LAYERED | WS_EX_TRANSPARENT);
  PaintSolid({{target, 0x0000FF}, {overlay, 0xFFFFFF}});
  ASSERT_TRUE(SetLayeredWindowAttributes(overlay, 0, static_cast<BYTE>(0.15 * 255 + 0.5), LWA_ALPHA));
  // The overlay shows only its left half: a region in its own coordinates.
  SetWindowRgn(overlay, CreateRectRgn(0, 0, 30, 60), FALSE);
  ShowWindow(overlay, SW_SHOWNA);
  PumpMessages();

  const std::string path =
      (std::filesystem::temp_directory_path() / ("kivwin-overlay-" + std::to_string(::getpid()) + ".png")).string();
  ASSERT_TRUE(test::WriteDesktopPNG(path));
  SurfacePtr png(cairo_image_surface_create_from_png(path.c_str()));
  ASSERT_EQ(cairo_surface_status(png.get()), CAIRO_STATUS_SUCCESS);
  ASSERT_EQ(cairo_image_surface_get_width(png.get()), 200);
  std::remove(path.c_str());

  auto channels = [](uint32_t argb) {
    return std::vector<int>{int(argb >> 24), int((argb >> 16) & 0xFF), int((argb >> 8) & 0xFF), int(argb & 0xFF)};
  };
  auto near = [&](uint32_t got, uint32_t want) {
    const auto g = channels(got);
    const auto w = channels(want);
    for (int i = 0; i < 4; ++i) {
      if (std::abs(g[i] - w[i]) > 1) return false;
    }
    return true;
  };
  // White at alpha 38/255 over blue: 0.149 * 255 = 38 in red and green, 255 in blue.
  EXPECT_PRED2(near, Pixel(png.get(), 50, 50), 0xFF2626FFu);
  EXPECT_PRED2(near, Pixel(png.get(), 80, 50), 0xFF0000FFu);  // outside the overlay's region
  EXPECT_PRED2(near, Pixel(png.get(), 30, 30), 0xFF0000FFu);  // target only
  EXPECT_PRED2(near, Pixel(png.get(), 5, 5), test::kDesktopColor);
  // Mouse input passes through the overlay to the target.
  EXPECT_EQ(WindowFromPoint({50, 50}), target);
}

TEST_F(Painting, FramesChildrenAndCaptionStateAppearInTheComposite) {
  test::SetMonitors({{{0, 0, 300, 200}, {0, 0, 300, 200}}});
  HWND frame = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, {10, 10, 210, 160});
  HWND child = Make(WS_CHILD | WS_VISIBLE, {0, 0, 50, 50}, frame);
  Make(WS_POPUP | WS_CAPTION | WS_VISIBLE, {220, 10, 290, 100});  // inactive once the frame is
  PaintSolid({{frame, 0x00FF00}, {child, 0xFF0000}});
  PumpMessages();
  SetActiveWindow(frame);
  SurfacePtr image = test::CompositeDesktop();
  // Client origin of the frame: (14, 34).
  EXPECT_EQ(Pixel(image.get(), 14, 34), 0xFFFF0000u);  // the child
  EXPECT_EQ(Pixel(image.get(), 70, 90), 0xFF00FF00u);  // the frame's own client
  EXPECT_EQ(Pixel(image.get(), 11, 80), test::kFrameColor);
  EXPECT_EQ(Pixel(image.get(), 100, 20), test::kActiveCaptionColor);
  EXPECT_EQ(Pixel(image.get(), 250, 15), test::kInactiveCaptionColor);
}

TEST_F(Painting, TheSystemRegionLeavesOutWhatCoversTheWindow) {
  HWND target = Make(WS_POPUP | WS_VISIBLE, {0, 0, 100, 100});
  Make(WS_POPUP | WS_VISIBLE, {50, 0, 150, 100});  // covers the right half
  Make(WS_POPUP | WS_VISIBLE, {0, 0, 100, 100}, nullptr, WS_EX_LAYERED);  // layered: covers nothing
  HRGN region = CreateRectRgn(0, 0, 0, 0);
  HDC dc = GetDC(target);
  ASSERT_NE(dc, nullptr);
  EXPECT_EQ(GetRandomRgn(dc, region, SYSRGN), 1);
  ReleaseDC(target, dc);
  RECT box{};
  EXPECT_EQ(GetRgnBox(region, &box), SIMPLEREGION);
  EXPECT_EQ(box.right, 50);
  EXPECT_EQ(box.bottom, 100);
  EXPECT_EQ(OffsetRgn(region, -10, -10), SIMPLEREGION);
  EXPECT_TRUE(PtInRegion(region, 0, 0));
  EXPECT_FALSE(PtInRegion(region, 45, 0));
  // A region given to a window belongs to it: the handle is spent.
  EXPECT_EQ(SetWindowRgn(target, region, FALSE), 1);
  EXPECT_FALSE(DeleteObject(region));
  test::SetGetDCFails(true);
  EXPECT_EQ(GetDC(target), nullptr);
}

// Random stacks of windows over a target: every pixel of the system region must be a pixel of the
// target's client area that no shown, non-layered window above it covers.
TEST_F(Painting, TheSystemRegionAgreesPixelByPixelWithWhatCoversTheWindow) {
  unsigned seed = 12345;
  auto next = [&](int n) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 16) % static_cast<unsigned>(n));
  };
  for (int round = 0; round < 20; ++round) {
    SetUp();  // a fresh desktop each round
    HWND target = Make(WS_POPUP | WS_BORDER | WS_VISIBLE, {10, 10, 50, 50});
    struct Cover {
      RECT r;
      bool counts;
    };
    std::vector<Cover> covers;
    for (int i = 0; i < 6; ++i) {
      const int x = next(60), y = next(60);
      const RECT r{x, y, x + 1 + next(30), y + 1 + next(30)};
      const int kind = next(3);  // 0 shown, 1 hidden, 2 layered
      Make(kind == 1 ? WS_POPUP : WS_POPUP | WS_VISIBLE, r, nullptr, kind == 2 ? WS_EX_LAYERED : 0);
      covers.push_back(Cover{r, kind == 0});
    }
    HRGN region = CreateRectRgn(0, 0, 0, 0);
    HDC dc = GetDC(target);
    ASSERT_EQ(GetRandomRgn(dc, region, SYSRGN), 1);
    ReleaseDC(target, dc);
    for (int y = 0; y < 64; ++y) {
      for (int x = 0; x < 64; ++x) {
        bool visible = x >= 11 && x < 49 && y >= 11 && y < 49;  // the client inside the border
        for (const Cover& c : covers) {
          if (c.counts && x >= c.r.left && x < c.r.right && y >= c.r.top && y < c.r.bottom) visible = false;
        }
        ASSERT_EQ(PtInRegion(region, x, y) != FALSE, visible) << "round " << round << " at " << x << "," << y;
      }
    }
  }
}

}  // namespace
