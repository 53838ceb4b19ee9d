/*
 * Draws on a 40 by 40 bitmap in memory and reads single pixels back to show whether clipping,
 * sub-surfaces, pens, shaders, text and PNG decoding worked. The supplier is what the resource
 * handles are made from, and the surface takes their implementations through GetImpl. The fixture
 * builds a new supplier and bitmap per test, so a clip or transform left behind cannot reach the
 * next one.
 */
#include <gtest/gtest.h>

#include <kivui/skervin/Bitmap.h>
#include <kivui/skervin/Handles.h>
#include <kivui/skervin/Skervin.h>

#include "platform/kivui/ToolkitFixture.h"

using namespace kivui::skervin;
using kivcore::geom::RectT;

namespace {

const ColorRGBA kRed(1, 0, 0), kBlue(0, 0, 1), kClear(0, 0, 0, 0);

class SupplierTest : public kivtest::ToolkitTest {
 protected:
  // Declared before the bitmap, so it is destroyed after it; handles made inside a test body are
  // gone before either.
  kivcore::utility::ScopedPtr<SupplierInterface> supplier{NewOSSupplier()};
  boost::intrusive_ptr<SurfaceInterface> bitmap{NewBitmapSurface(40, 40)};
  ColorRGBA At(long x, long y) const { return ReadPixel(bitmap.get(), x, y); }
};

// A 2 by 2 PNG: red, green / blue, transparent.
const unsigned char kPng[] = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00, 0x00,
    0x02, 0x00, 0x00, 0x00, 0x02, 0x08, 0x06, 0x00, 0x00, 0x00, 0x72, 0xb6, 0x0d, 0x24, 0x00, 0x00, 0x00, 0x13, 0x49,
    0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8, 0xcf, 0xc0, 0xf0, 0x1f, 0x0c, 0x81, 0x34, 0x08, 0x30, 0x00, 0x00, 0x48,
    0xc9, 0x08, 0xf8, 0x71, 0xc5, 0x31, 0xe0, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

}  // namespace

TEST_F(SupplierTest, EvenOddClipLeavesTheHoleAndClipBoundsCoverTheOuterPath) {
  PathP path(supplier.get());
  path->AddRect({0, 0, 30, 30});
  // Covers 10 to 20 both ways, so (15, 15) lies in both rectangles: two crossings are even and
  // leave it out, while a winding count of two is non-zero and takes it in.
  path->AddRect({10, 10, 10, 10});
  {
    // Ends the even-odd clip with this block; if it stayed in force, the blue fill below could not
    // reach the hole.
    SurfaceStateSaver saver(bitmap.get());
    bitmap->ClipToPath(path.GetImpl(), true);
    EXPECT_EQ(bitmap->GetClipBounds(), (RectT<long>(0, 0, 30, 30)));
    bitmap->FillRect(RectT<float>(bitmap->GetBounds()), kRed);
  }
  EXPECT_EQ(At(5, 5), kRed);
  EXPECT_EQ(At(15, 15), kClear) << "inside the hole";
  EXPECT_EQ(At(35, 35), kClear) << "outside the path";
  // The non-zero rule fills the hole (both rectangles run the same way).
  bitmap->ClipToPath(path.GetImpl(), false);
  bitmap->FillRect({0, 0, 40, 40}, kBlue);
  EXPECT_EQ(At(15, 15), kBlue);
}

TEST_F(SupplierTest, SubSurfaceStartsFromTheParentStateAndItsLimit) {
  bitmap->Translate({10, 10});
  bitmap->ClipToRect({0, 0, 20, 20});
  const RectT<long> limit(5, 0, 100, 100);
  {
    SurfaceP sub(supplier.get(), bitmap.get(), 1, &limit);
    // In the parent's shifted coordinates the clip spans x 0 to 20 and the limit starts at 5,
    // leaving a width of 15. On the image that is x 15 to 30, hence the probes at 14, 16 and 31.
    EXPECT_EQ(sub->GetClipBounds(), (RectT<long>(5, 0, 15, 20))) << "parent clip and limit together";
    sub->FillRect({0, 0, 40, 40}, kRed);
  }
  EXPECT_EQ(At(14, 12), kClear) << "left of the limit";
  EXPECT_EQ(At(16, 12), kRed);
  EXPECT_EQ(At(31, 12), kClear) << "beyond the parent clip";
  SurfaceP fresh(supplier.get(), bitmap.get(), 0, nullptr);
  EXPECT_EQ(fresh->GetClipBounds(), (RectT<long>(0, 0, 40, 40))) << "without inheriting: the whole image";
}

TEST_F(SupplierTest, PensBrushesAndShaders) {
  PathP line(supplier.get());
  // Half a pixel down puts the one-wide line over y 5 to 6, exactly row 5.
  line->MoveTo({0, 5.5f});
  line->LineTo({40, 5.5f});
  PenP pen(supplier.get(), kBlue, 1.0f);
  bitmap->SetSmoothing(false);
  bitmap->StrokePath(line.GetImpl(), pen.GetImpl());
  EXPECT_EQ(At(20, 5), kBlue);
  EXPECT_EQ(At(20, 7), kClear);

  BrushP brush(supplier.get(), kRed);
  LinearShaderP shader(supplier.get(), {0, 0}, {40, 0}, ColorRGBA(0, 0, 0), ColorRGBA(1, 1, 1));
  brush->SetShader(shader.GetImpl());
  bitmap->FillRect(RectT<float>(0, 20, 40, 10), brush.GetImpl());
  // Pixel centres 2.5 and 37.5 on a ramp of 40 give about 0.06 and 0.94, inside the bounds below.
  const ColorRGBA left = At(2, 25), right = At(37, 25);
  EXPECT_LT(left.red, 0.15f);
  EXPECT_GT(right.red, 0.85f);
  EXPECT_FLOAT_EQ(right.red, right.blue) << "grey ramp";
}

TEST_F(SupplierTest, TextIsMeasuredAndDrawnWithDejaVuSans) {
  FontP font(supplier.get(), "DejaVu Sans", 0, 12.0f);
  const auto one = font->MeasureText(u"M");
  const auto three = font->MeasureText(u"MMM");
  EXPECT_GT(one.x, 5.0f);
  EXPECT_NEAR(three.x, 3 * one.x, 0.01f);
  EXPECT_GT(one.y, 12.0f);
  EXPECT_EQ(font->MeasureText(u"MMM").x, three.x) << "stable";
  // The y given is the baseline, so one ascent down puts the letters inside the rows counted
  // below.
  bitmap->DrawText(font.GetImpl(), u"MMM", {0, font->GetAscent()}, kRed);
  int painted = 0;
  for (long y = 0; y < 15; ++y)
    for (long x = 0; x < 40; ++x) painted += At(x, y).alpha > 0.5f;
  EXPECT_GT(painted, 30);
}

TEST_F(SupplierTest, PngImagesDecodeAndDraw) {
  FileImageP image(supplier.get(), kImageFilePNG, reinterpret_cast<const char*>(kPng), int(sizeof kPng));
  EXPECT_EQ(image->GetSize(), (kivcore::geom::PointT<long>(2, 2)));
  EXPECT_EQ(image->GetPixel(0, 0), kRed);
  EXPECT_EQ(image->GetPixel(0, 1), kBlue);
  EXPECT_EQ(image->GetPixel(1, 1), kClear);
  EXPECT_EQ(image->GetPixel(2, 0), kClear) << "outside";
  // Drawn at its own size, so no scaling blends the four pixels and the green one stays exact.
  bitmap->DrawImage(image.GetImpl(), {0, 0, 2, 2});
  EXPECT_EQ(At(1, 0), ColorRGBA(0, 1, 0));
}
