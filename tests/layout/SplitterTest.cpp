/*
 * Checks a Splitter by itself, without running a layout: where its line falls in pixels, how
 * minimum sizes limit its placement, and how it combines the sizes of its two children. The tests
 * build splitters on the stack against a manager backed by a fake window, hand them child frames
 * directly where needed and read the results back through getters. Tests that convert between
 * pixels and placements through the splitter's own rectangle call SetLocation first, because the
 * result depends on it.
 */
#include <gtest/gtest.h>

#include <kivworkspace/workspace/Splitter.h>

#include "layout/FakeHosts.h"
#include "layout/TreeBuilder.h"

using namespace layouttest;

namespace {

struct SplitterFixture : ::testing::Test {
  // Declared before the manager, which is constructed with its address; destruction runs in
  // reverse, so the window also outlives the manager.
  FakeWindow window;
  LayoutManager manager{&window};
};

}  // namespace

TEST_F(SplitterFixture, NewSplitterDefaults) {
  Splitter s(&manager, true);
  EXPECT_FLOAT_EQ(s.GetPlacement(), 0.5f);
  EXPECT_FALSE(s.IsVisible());
  EXPECT_FLOAT_EQ(s.GetPrevPlacement(), 0.0f);
  EXPECT_FALSE(s.GetConstrained());
}

TEST_F(SplitterFixture, PixelPlacementRoundsOnceThenHalfUp) {
  struct Case {
    bool vertical;
    float placement;
    RectT<long> rect;
    long pixel;
  };
  // The placement is a fraction of the extent along the split axis, added to the rectangle's
  // origin: 10 + 0.25 * 101 = 35.25 in the first row.
  const Case cases[] = {
      {true, 0.25f, {10, 0, 101, 50}, 35},   // 35.25 + 0.5 truncated
      {true, 0.5f, {0, 0, 601, 10}, 301},    // 300.5 + 0.5
      {false, 0.25f, {0, 10, 50, 101}, 35},  // along y for a horizontal splitter
      {true, 1.0f, {-10, 0, 10, 10}, 0},
      {true, 0.0f, {-10, 0, 10, 10}, -9},    // truncation toward zero of -9.5
  };
  for (const Case& c : cases) {
    Splitter s(&manager, c.vertical);
    EXPECT_EQ(s.CalcPixelPlacement(c.placement, c.rect), c.pixel) << c.placement;
  }
}

TEST_F(SplitterFixture, SetPixelPlacementNeedsAnExtent) {
  Splitter s(&manager, true);
  // A zero width leaves no extent to take a fraction of: the setter keeps the old placement, and
  // CalcPlacement returns false without writing its output.
  s.SetLocation(RectT<long>(10, 0, 0, 100));
  s.SetPlacement(0.2f);
  s.SetPixelPlacement(40);
  EXPECT_FLOAT_EQ(s.GetPlacement(), 0.2f);
  float p = -1.0f;
  EXPECT_FALSE(s.CalcPlacement(40, p));
  EXPECT_FLOAT_EQ(p, -1.0f);

  s.SetLocation(RectT<long>(10, 0, 100, 100));
  // The pixel is absolute, so the origin comes off first: (40 - 10) / 100 = 0.3. Pixel 500 would
  // give 4.9.
  s.SetPixelPlacement(40);
  EXPECT_FLOAT_EQ(s.GetPlacement(), 0.3f);
  s.SetPixelPlacement(500);  // clamped
  EXPECT_FLOAT_EQ(s.GetPlacement(), 1.0f);
}

TEST_F(SplitterFixture, EffectivePlacementKeepsMinimumSizes) {
  struct Case {
    long minA;
    long minB;
    float stored;
    float effective;
  };
  // Over an extent of 100, minimums of 60 and 50 put the line in the middle. With 30 and 50 it
  // must lie between 30 and 100 - 50 = 50, so 0.1 rises to 0.3, 0.9 drops to 0.5 and 0.4 passes
  // through.
  const Case cases[] = {
      {60, 50, 0.1f, 0.5f}, {60, 50, 0.9f, 0.5f},  // the children cannot both fit
      {30, 50, 0.1f, 0.3f}, {30, 50, 0.9f, 0.5f}, {30, 50, 0.4f, 0.4f},
  };
  for (const Case& c : cases) {
    TestFrame a(&manager, {c.minA, 10});
    TestFrame b(&manager, {c.minB, 10});
    Splitter s(&manager, true);
    s.SetLocation(RectT<long>(0, 0, 100, 80));
    s.SetLeftOrTop(&a.frame);
    s.SetRightOrBottom(&b.frame);
    s.SetPlacement(c.stored);
    EXPECT_FLOAT_EQ(s.GetPlacement(), c.effective) << c.minA << " " << c.minB << " " << c.stored;
    // A side that does not count imposes nothing.
    s.SetRightOrBottomVisible(false);
    // Getting the stored value back shows that the limits apply on reading and do not overwrite
    // it. The left side's own minimum stops counting as well: 0.1 comes back despite a minimum of
    // 30.
    EXPECT_FLOAT_EQ(s.GetPlacement(), c.stored);
  }
}

TEST_F(SplitterFixture, DrawRectIsTheLineWidenedByTheHalfWidth) {
  TestFrame a(&manager);
  TestFrame b(&manager);
  Splitter s(&manager, true);
  s.SetLocation(RectT<long>(0, 0, 600, 400));
  s.SetLeftOrTop(&a.frame);
  s.SetRightOrBottom(&b.frame);
  // The line is at x = 300 with no width; 2 pixels are added on all four sides, so it also reaches
  // past both ends: y = -2, height 404.
  EXPECT_EQ(s.GetDrawRect(), RectT<long>(298, -2, 4, 404));
  EXPECT_TRUE(s.ContainsPoint(298, 0));
  EXPECT_TRUE(s.ContainsPoint(301, 401));
  EXPECT_FALSE(s.ContainsPoint(302, 0));  // right edge outside
  EXPECT_FALSE(s.ContainsPoint(297, 0));

  // Without a left-or-top child the line is not widened.
  s.SetLeftOrTop(nullptr);
  EXPECT_EQ(s.GetDrawRect(), RectT<long>(300, 0, 0, 400));
}

TEST_F(SplitterFixture, AggregatesAddAlongAndTakeTheLargerAcross) {
  TestFrame a(&manager, {100, 50});
  TestFrame b(&manager, {80, 70});
  a.host.snaps = {{120, 0}};
  b.host.snaps = {{90, 0}};
  a.frame.SetConstraintSize(false);
  b.frame.SetConstraintSize(false);
  Splitter v(&manager, true);
  v.SetLeftOrTop(&a.frame);
  v.SetRightOrBottom(&b.frame);
  // Along x the minimums add up, 100 + 80; across, the larger of 50 and 70 wins. The constraint
  // size uses the snap widths, 120 + 90 = 210, but falls back to the minimum in y, where the snaps
  // are 0.
  EXPECT_EQ(v.GetMinimumSize(), PointT<long>(180, 70));
  PointT<long> c;
  v.GetConstraintSize(c);
  EXPECT_EQ(c, PointT<long>(210, 70));
  EXPECT_FALSE(v.IsStretchy(false));
  EXPECT_TRUE(v.IsStretchy(true));

  v.SetVertical(false);
  EXPECT_EQ(v.GetMinimumSize(), PointT<long>(100, 120));

  v.SetRightOrBottomVisible(false);
  EXPECT_EQ(v.GetMinimumSize(), PointT<long>(100, 50));
}

// The second child's snap sizes are offset by the split line's absolute coordinate, not by its
// distance from the splitter's origin; kept as it is, and shown here.
TEST_F(SplitterFixture, SnapSizesOfTheSecondChildAreOffsetByThePixelPlacement) {
  TestFrame a(&manager);
  TestFrame b(&manager);
  a.host.snaps = {{50, 0}};
  b.host.snaps = {{120, 40}};
  Splitter s(&manager, true);
  s.SetLocation(RectT<long>(100, 0, 400, 300));
  s.SetLeftOrTop(&a.frame);
  s.SetRightOrBottom(&b.frame);
  ASSERT_EQ(s.GetPixelPlacement(), 300);
  // The existing entry shows that sizes are appended, not replaced. The origin of 100 makes the
  // line's coordinate, 300, differ from its distance of 200; y is not offset.
  std::vector<PointT<long>> sizes{{1, 1}};
  s.GetSnapSizes(sizes);
  EXPECT_EQ(sizes, (std::vector<PointT<long>>{{1, 1}, {50, 0}, {420, 40}}));
}

TEST_F(SplitterFixture, ReplaceAndOrientation) {
  TestFrame a(&manager);
  TestFrame b(&manager);
  TestFrame c(&manager);
  Splitter s(&manager, true);
  s.SetLeftOrTop(&a.frame);
  s.SetRightOrBottom(&b.frame);
  s.ReplaceElement(&b.frame, &c.frame);
  EXPECT_EQ(s.GetRightOrBottom(), &c.frame);
  s.ReplaceElement(&b.frame, &a.frame);  // not held: nothing
  EXPECT_EQ(s.GetLeftOrTop(), &a.frame);
  EXPECT_EQ(s.GetRightOrBottom(), &c.frame);

  Splitter h(&manager, false);
  Splitter v(&manager, true);
  // Null and plain frames count as matching; a child splitter must have the same direction.
  EXPECT_TRUE(s.SameOrientation(nullptr));
  EXPECT_TRUE(s.SameOrientation(&a.frame));
  EXPECT_TRUE(s.SameOrientation(&v));
  EXPECT_FALSE(s.SameOrientation(&h));
}
