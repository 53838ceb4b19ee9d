#include <gtest/gtest.h>

#include <kivcore/config/Error.h>
#include <kivui/skervin/Bitmap.h>
#include <kivui/skervin/ColorRGBA.h>
#include <kivui/skervin/Handles.h>
#include <kivui/skervin/Skervin.h>

#include "platform/kivui/ToolkitFixture.h"

using namespace kivui::skervin;
using kivcore::utility::ScopedPtr;
using kivui::utility::SharedPImpl;

namespace {

// A drawing object that reports its own end.
struct Probe : PenInterface {
  explicit Probe(int* deaths) : deaths(deaths) {}
  ~Probe() override { ++*deaths; }
  ColorRGBA GetColor() const override { return {}; }
  float GetWidth() const override { return 1; }
  int* deaths;
};

}  // namespace

TEST(SharedPImpl, HoldsOneReferenceAndTheLastReleaseDeletes) {
  int deaths = 0;
  Probe* probe = new Probe(&deaths);
  {
    SharedPImpl<PenInterface> handle(probe);
    EXPECT_EQ(probe->RefCount(), 1);
    handle.SetImpl(probe);
    EXPECT_EQ(probe->RefCount(), 1) << "setting the held object again changes nothing";
    {
      boost::intrusive_ptr<PenInterface> other(probe);
      EXPECT_EQ(probe->RefCount(), 2);
    }
    EXPECT_EQ(deaths, 0);
  }
  EXPECT_EQ(deaths, 1) << "the handle held the only reference";
}

TEST(SharedPImpl, SetImplReplacesAndNullReleases) {
  int deaths = 0;
  Probe* first = new Probe(&deaths);
  Probe* second = new Probe(&deaths);
  SharedPImpl<PenInterface> handle(first);
  handle.SetImpl(second);
  EXPECT_EQ(deaths, 1);
  EXPECT_EQ(second->RefCount(), 1);
  handle.SetImpl(nullptr);
  EXPECT_EQ(deaths, 2);
  EXPECT_FALSE(handle);
}

TEST(SharedPImpl, AnObjectSomeoneElseHoldsOutlivesTheHandle) {
  int deaths = 0;
  boost::intrusive_ptr<PenInterface> keeper;
  {
    SharedPImpl<PenInterface> handle(new Probe(&deaths));
    keeper = handle.GetImpl();
  }
  EXPECT_EQ(deaths, 0);
  EXPECT_EQ(keeper->RefCount(), 1);
}

TEST(DrawingHandles, EachHandleTakesTheOnlyReferenceOfANewObject) {
  ScopedPtr<SupplierInterface> supplier(NewOSSupplier());
  boost::intrusive_ptr<SurfaceInterface> bitmap(NewBitmapSurface(4, 4));
  SurfaceP surface(supplier.get(), bitmap.get(), 1, nullptr);
  PenP pen(supplier.get(), ColorRGBA(1, 0, 0), 2.0f);
  BrushP brush(supplier.get(), ColorRGBA(0, 1, 0));
  PathP path(supplier.get());
  FontP font(supplier.get(), "DejaVu Sans", 0, 12.0f);
  LinearShaderP shader(supplier.get(), {0, 0}, {4, 0}, ColorRGBA(0, 0, 0), ColorRGBA(1, 1, 1));
  for (long count : {surface->RefCount(), pen->RefCount(), brush->RefCount(), path->RefCount(), font->RefCount(),
                     shader->RefCount()}) {
    EXPECT_EQ(count, 1);
  }
  BrushInterface* before = brush.GetImpl();
  brush.Remake(supplier.get(), ColorRGBA(0, 0, 1));
  EXPECT_NE(brush.GetImpl(), before);
  EXPECT_EQ(brush->GetColor(), ColorRGBA(0, 0, 1));
}

TEST(DrawingHandles, AFactoryErrorPassesAndTheHandleHoldsNothing) {
  ScopedPtr<SupplierInterface> supplier(NewOSSupplier());
  const char junk[] = "not a png";
  try {
    FileImageP image(supplier.get(), kImageFilePNG, junk, int(sizeof junk));
    FAIL() << "undecodable data must raise";
  } catch (const kivcore::config::Error& e) {
    EXPECT_EQ(e.Group(), 105u);
    EXPECT_EQ(e.Code(), 20);
  }
}

TEST(SurfaceStateSaver, RestoresTheTransformAtScopeExit) {
  ScopedPtr<SupplierInterface> supplier(NewOSSupplier());
  boost::intrusive_ptr<SurfaceInterface> bitmap(NewBitmapSurface(8, 8));
  {
    SurfaceStateSaver saver(bitmap.get());
    bitmap->Translate({4, 4});
    bitmap->ClipToRect({0, 0, 2, 2});
    EXPECT_EQ(bitmap->GetClipBounds(), (kivcore::geom::RectT<long>(0, 0, 2, 2)));
  }
  bitmap->FillRect({0, 0, 1, 1}, ColorRGBA(1, 0, 0));
  EXPECT_EQ(ReadPixel(bitmap.get(), 0, 0), ColorRGBA(1, 0, 0)) << "translation undone";
  EXPECT_EQ(bitmap->GetClipBounds(), (kivcore::geom::RectT<long>(0, 0, 8, 8))) << "clip undone";
}

TEST(ColorRGBA, BlendIsPerChannelAndUnclamped) {
  const ColorRGBA from(0.0f, 0.2f, 1.0f, 0.5f);
  const ColorRGBA to(1.0f, 0.6f, 0.0f, 1.0f);
  struct Case {
    float t;
    ColorRGBA expected;
  };
  for (const Case& c : {Case{0.0f, from}, Case{1.0f, to}, Case{0.5f, ColorRGBA(0.5f, 0.4f, 0.5f, 0.75f)},
                        Case{2.0f, ColorRGBA(2.0f, 1.0f, -1.0f, 1.5f)}}) {
    const ColorRGBA b(from, to, c.t);
    EXPECT_FLOAT_EQ(b.red, c.expected.red) << c.t;
    EXPECT_FLOAT_EQ(b.green, c.expected.green) << c.t;
    EXPECT_FLOAT_EQ(b.blue, c.expected.blue) << c.t;
    EXPECT_FLOAT_EQ(b.alpha, c.expected.alpha) << c.t;
  }
}
