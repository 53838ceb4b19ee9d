/*
 * Lays out small trees of fake frames and checks the exact rectangles that reach them. A typical
 * test links frames with Split(), hands the tree to the manager with Install() and then drives
 * Layout() or ReLayout(). Input goes in through the fake hosts (minimum, snaps, shown), and
 * results come back through Rect() and the placements count. The second argument of the layout
 * calls asks for a refit toward the snap sizes and the third for a visibility pass. The refit
 * tests with snap sizes therefore run a plain layout first, which sets the size the refit starts
 * from.
 */
#include <gtest/gtest.h>

#include <kivworkspace/workspace/Splitter.h>

#include "layout/FakeHosts.h"
#include "layout/TreeBuilder.h"

using namespace layouttest;

namespace {

// The two references bind to parts of rig, so rig has to stay the first member. Tests that loop
// over cases build a Rig of their own for each case and leave this one alone.
struct LayoutFixture : ::testing::Test {
  Rig rig;
  FakeWindow& window = rig.window;
  LayoutManager& manager = rig.manager;
};

// Rectangles are given as x, y, width, height, not as two corners.
const RectT<long> kWindow(0, 0, 800, 600);

}  // namespace

// The containing rectangle is set to an odd value first, so a refused Layout() that still stored
// its argument would show. Zero width, negative height and the disabled switch are refused one by
// one.
TEST_F(LayoutFixture, EmptyRectangleOrDisabledLayoutChangesNothing) {
  TestFrame& root = rig.Add();
  Install(manager, &root.frame);
  manager.SetContainingRect(RectT<long>(1, 2, 3, 4));
  manager.Layout(RectT<long>(0, 0, 0, 600), false, true, false);
  manager.Layout(RectT<long>(0, 0, 800, -1), false, true, false);
  window.layoutEnabled = false;
  manager.Layout(kWindow, false, true, false);
  EXPECT_EQ(manager.GetContainingRect(), RectT<long>(1, 2, 3, 4));
  EXPECT_EQ(root.host.placements, 0);

  // Repeats the call that was just refused, which shows that the switch alone held it back.
  window.layoutEnabled = true;
  manager.Layout(kWindow, false, true, false);
  EXPECT_EQ(root.Rect(), kWindow);
}

TEST_F(LayoutFixture, StaticBorderFramesAreCutOffTheEdges) {
  struct Case {
    const char* name;
    PointT<long> top, bottom, left, right;  // minimum sizes; (0, 0) means no frame on that side
    bool leftAsSecondTop;
    // An empty rectangle is expected for a frame that is never placed, since Rect() of such a
    // frame is still the default.
    RectT<long> topRect, bottomRect, leftRect, rightRect, tree;
  };
  // Top and bottom take the full width and the sides fit between them: with all four, the sides
  // are 600 - 30 - 20 = 550 high and the tree is 800 - 40 - 60 = 700 wide. As second top frame,
  // the left one uses its minimum height of 25 instead of its width of 40, so the tree starts at
  // 30 + 25 = 55.
  const Case cases[] = {
      {"top and bottom", {0, 30}, {0, 20}, {}, {}, false,
       {0, 0, 800, 30}, {0, 580, 800, 20}, {}, {}, {0, 30, 800, 550}},
      {"left and right", {}, {}, {40, 0}, {60, 0}, false,
       {}, {}, {0, 0, 40, 600}, {740, 0, 60, 600}, {40, 0, 700, 600}},
      {"all four", {0, 30}, {0, 20}, {40, 0}, {60, 0}, false,
       {0, 0, 800, 30}, {0, 580, 800, 20}, {0, 30, 40, 550}, {740, 30, 60, 550}, {40, 30, 700, 550}},
      {"left as second top", {0, 30}, {}, {40, 25}, {60, 0}, true,
       {0, 0, 800, 30}, {}, {0, 30, 800, 25}, {}, {0, 55, 800, 545}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Border frames and the second-top switch stay set in a manager, so a shared one would carry
    // them into the next case.
    Rig r;
    LayoutManager& m = r.manager;
    TestFrame& root = r.Add();
    TestFrame& top = r.Add(c.top);
    TestFrame& bottom = r.Add(c.bottom);
    TestFrame& left = r.Add(c.left);
    TestFrame& right = r.Add(c.right);
    Install(m, &root.frame);
    m.EnableLeftStaticBorderAsSecondTopFrame(c.leftAsSecondTop);
    if (c.top != PointT<long>()) m.SetStaticBorderFrame(&top.frame, kWindow, LayoutManager::kInsertTop, false);
    if (c.bottom != PointT<long>()) m.SetStaticBorderFrame(&bottom.frame, kWindow, LayoutManager::kInsertBottom, false);
    if (c.left != PointT<long>()) m.SetStaticBorderFrame(&left.frame, kWindow, LayoutManager::kInsertLeft, false);
    if (c.right != PointT<long>()) m.SetStaticBorderFrame(&right.frame, kWindow, LayoutManager::kInsertRight, false);
    m.Layout(kWindow, false, true, false);
    EXPECT_EQ(top.Rect(), c.topRect);
    EXPECT_EQ(bottom.Rect(), c.bottomRect);
    EXPECT_EQ(left.Rect(), c.leftRect);
    EXPECT_EQ(right.Rect(), c.rightRect);
    EXPECT_EQ(root.Rect(), c.tree);
    // The right frame was installed with a width of 60 but gets no strip in this mode. The count
    // tells a frame that was left out from one placed with an empty rectangle.
    if (c.leftAsSecondTop) {
      EXPECT_EQ(right.host.placements, 0);
    }
  }
}

// After clearing, the side must answer like the left one, which was never set.
TEST_F(LayoutFixture, ClearingAStaticSideKeepsItsKeyButNoFrame) {
  TestFrame& top = rig.Add({0, 30});
  manager.SetStaticBorderFrame(&top.frame, kWindow, LayoutManager::kInsertTop, false);
  EXPECT_TRUE(manager.HasStaticBorderFrame(LayoutManager::kInsertTop));
  manager.SetStaticBorderFrame(nullptr, kWindow, LayoutManager::kInsertTop, false);
  EXPECT_FALSE(manager.HasStaticBorderFrame(LayoutManager::kInsertTop));
  EXPECT_EQ(manager.GetStaticBorderFrame(LayoutManager::kInsertTop), nullptr);
  EXPECT_FALSE(manager.HasStaticBorderFrame(LayoutManager::kInsertLeft));
}

TEST_F(LayoutFixture, MaximisedFrameTakesTheRestAndTheTreeGetsNothing) {
  TestFrame& a = rig.Add();
  TestFrame& b = rig.Add();
  TestFrame& top = rig.Add({0, 30});
  Install(manager, Split(manager, true, &a.frame, &b.frame));
  manager.SetStaticBorderFrame(&top.frame, kWindow, LayoutManager::kInsertTop, false);
  manager.Layout(kWindow, false, true, false);
  manager.SetMaximizedFrame(&b.frame);
  // Counted after the maximising call, so that only the following resize is measured.
  const long before = a.host.placements;
  manager.Layout(RectT<long>(0, 0, 900, 700), true, true, false);
  EXPECT_EQ(a.host.placements, before);
  // Only the static top strip is taken off: 700 - 30 = 670 in height, and the full width although
  // b has a sibling.
  EXPECT_EQ(b.Rect(), RectT<long>(0, 30, 900, 670));
  EXPECT_FALSE(a.host.shown);
}

// A tool frame (snap width 120, minimum 50) beside a stretchy frame; previously 160 wide.
TEST_F(LayoutFixture, RefitMovesANonStretchySideTowardItsSnapSize) {
  struct Case {
    const char* name;
    long previousWidth;  // window width of the first layout
    long toolWidth;      // tool frame width after the refit at 400
  };
  // In each case the tool frame starts at 160 and its target is 120. Growth from 360 to 400 leaves
  // it at 160 and the other side gets 240. Shrinking from 440 to 400 takes the whole 40 from it,
  // which lands exactly on 120.
  const Case cases[] = {
      {"no size change: the tool frame takes its snap width", 400, 120},
      {"the window grew by 40: the growth goes to the stretchy side", 360, 160},
      {"the window shrank by 40 toward the target: the tool frame gives up 40", 440, 120},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rig r;
    LayoutManager& m = r.manager;
    TestFrame& tool = r.Add({50, 10});
    TestFrame& rest = r.Add({10, 10});
    tool.host.snaps = {{120, 0}};
    // The proportion is derived from the previous width so that the first layout gives 160 in
    // every case.
    Splitter* s = Split(m, true, &tool.frame, &rest.frame, 160.0f / c.previousWidth);
    Install(m, s);
    m.Layout(RectT<long>(0, 0, c.previousWidth, 300), false, true, false);
    ASSERT_EQ(tool.Rect().width, 160);
    m.Layout(RectT<long>(0, 0, 400, 300), true, true, false);
    EXPECT_EQ(tool.Rect().width, c.toolWidth);
    EXPECT_EQ(rest.Rect().width, 400 - c.toolWidth);
    // The flag is set after the refit even in the case where the tool frame kept its 160.
    EXPECT_TRUE(s->GetConstrained());
  }
}

TEST_F(LayoutFixture, ClampSameSign) {
  struct Case {
    long a, b, result;
  };
  // Zero on either side or different signs give 0; otherwise the value nearer to zero wins, so
  // (-5, -3) gives -3.
  const Case cases[] = {{0, 5, 0},   {5, 0, 0},   {3, -2, 0},  {-3, 2, 0},   {3, 5, 3},
                        {5, 3, 3},   {-5, -3, -3}, {-3, -5, -3}, {4, 4, 4}, {-4, -4, -4}};
  for (const Case& c : cases) EXPECT_EQ(LayoutManager::ClampSameSign(c.a, c.b), c.result) << c.a << "," << c.b;
}

TEST_F(LayoutFixture, StretchyChildrenKeepTheProportionUnderRefit) {
  TestFrame& a = rig.Add();
  TestFrame& b = rig.Add();
  // Without snap sizes nothing holds either side, so 0.3 gives 120 of 400 and 240 of 800 although
  // a refit is asked for.
  Install(manager, Split(manager, true, &a.frame, &b.frame, 0.3f));
  manager.Layout(RectT<long>(0, 0, 400, 300), true, true, false);
  EXPECT_EQ(a.Rect(), RectT<long>(0, 0, 120, 300));
  manager.Layout(RectT<long>(0, 0, 800, 300), true, true, false);
  EXPECT_EQ(a.Rect(), RectT<long>(0, 0, 240, 300));
  EXPECT_EQ(b.Rect(), RectT<long>(240, 0, 560, 300));
}

TEST_F(LayoutFixture, TargetsThatDoNotFitSetThePreferredSideAndSqueezeTheOther) {
  TestFrame& a = rig.Add({50, 10});
  TestFrame& b = rig.Add({50, 10});
  a.host.snaps = {{300, 0}};
  b.host.snaps = {{200, 0}};
  // The targets add up to 300 + 200 = 500 in a window of 400. The first side gets its 300 and the
  // second is left with 100.
  Install(manager, Split(manager, true, &a.frame, &b.frame));
  manager.Layout(RectT<long>(0, 0, 400, 300), false, true, false);
  manager.ReLayout(true, true, false);
  EXPECT_EQ(a.Rect().width, 300);
  EXPECT_EQ(b.Rect().width, 100);

  // Squeezed below its minimum, the other side is given its minimum back by the placement.
  b.host.minimum = {150, 10};
  manager.ReLayout(true, true, false);
  // The first side now falls short of its target: 400 - 150 = 250.
  EXPECT_EQ(a.Rect().width, 250);
  EXPECT_EQ(b.Rect().width, 150);
}

TEST_F(LayoutFixture, ConstrainedSplitterHoldsItsPlacementUntilAVisibilityPass) {
  TestFrame& tool = rig.Add({50, 10});
  TestFrame& rest = rig.Add({10, 10});
  tool.host.snaps = {{120, 0}};
  // 0.4 of 400 starts the tool frame at 160, away from its target, so the refit has something to
  // do.
  Splitter* s = Split(manager, true, &tool.frame, &rest.frame, 0.4f);
  Install(manager, s);
  manager.Layout(RectT<long>(0, 0, 400, 300), false, true, false);
  manager.ReLayout(true, true, false);
  ASSERT_EQ(tool.Rect().width, 120);
  ASSERT_TRUE(s->GetConstrained());
  // Grows by 100 without a visibility pass: no refit, the stored proportion scales.
  manager.Layout(RectT<long>(0, 0, 500, 300), true, false, false);
  // The refit to 120 of 400 left a proportion of 0.3, and 0.3 of 500 is 150.
  EXPECT_EQ(tool.Rect().width, 150);
  // The visibility pass clears the flag and the refit brings the tool frame back.
  manager.ReLayout(true, true, false);
  EXPECT_EQ(tool.Rect().width, 120);
}

// A splitter with one hidden side hands its only child the size delta with its own axis negated.
// Kept as it is; this shows what it does: the tool frame below such a splitter snaps back to its
// target when the window grows, where without the pass-through splitter it keeps its size.
TEST_F(LayoutFixture, PassThroughSplitterNegatesTheSizeDeltaForItsSecondChild) {
  for (bool passThrough : {false, true}) {
    SCOPED_TRACE(passThrough ? "through a splitter with a hidden first side" : "directly");
    Rig r;
    LayoutManager& m = r.manager;
    TestFrame& tool = r.Add({50, 10});
    TestFrame& rest = r.Add({10, 10});
    TestFrame& hidden = r.Add();
    hidden.host.shown = false;
    tool.host.snaps = {{120, 0}};
    Splitter* s = Split(m, true, &tool.frame, &rest.frame, 160.0f / 360.0f);
    // The hidden frame takes no area, so both trees give the tool frame the same 160 in the first
    // layout.
    Install(m, passThrough ? Split(m, true, &hidden.frame, s) : s);
    m.Layout(RectT<long>(0, 0, 360, 300), false, true, false);
    ASSERT_EQ(tool.Rect().width, 160);
    m.Layout(RectT<long>(0, 0, 400, 300), true, true, false);
    EXPECT_EQ(tool.Rect().width, passThrough ? 120 : 160);
  }
}

TEST_F(LayoutFixture, ConstraintSizesFollowSnapSizes) {
  TestFrame& f = rig.Add({50, 40});
  f.host.local = RectT<long>(0, 0, 210, 100);
  // A zero means no snap size on that axis. Each axis is chosen on its own: the widths 100, 200
  // and 300 compete, while 90 is the only height. From the current width of 210 the nearest is
  // 200.
  f.host.snaps = {{100, 0}, {0, 90}, {300, 0}, {200, 0}};
  PointT<long> s;
  f.frame.GetGreatestSnapSize(s);
  EXPECT_EQ(s, PointT<long>(300, 90));
  f.frame.GetNearestSnapSize(s);
  EXPECT_EQ(s, PointT<long>(200, 90));

  // With true the nearest sizes are taken, 200 and not the greatest, 300. Both lie above the
  // minimum, so neither axis is stretchy.
  f.frame.SetConstraintSize(true);
  EXPECT_EQ(f.frame.GetConstraintSize(), PointT<long>(200, 90));
  EXPECT_FALSE(f.frame.IsStretchy(false));
  EXPECT_FALSE(f.frame.IsStretchy(true));

  // A snap size equal to the minimum holds nothing; no snap size leaves the minimum.
  f.host.snaps = {{50, 0}};
  f.frame.SetConstraintSize(false);
  EXPECT_EQ(f.frame.GetConstraintSize(), PointT<long>(50, 40));
  EXPECT_TRUE(f.frame.IsStretchy(false));
  EXPECT_TRUE(f.frame.IsStretchy(true));

  // A hidden frame is not constrained at all.
  f.host.shown = false;
  f.frame.SetConstraintSize(true);
  EXPECT_EQ(f.frame.GetConstraintSize(), PointT<long>(0, 0));
}

TEST_F(LayoutFixture, HiddenSideGivesItsAreaToTheOther) {
  TestFrame& a = rig.Add();
  TestFrame& b = rig.Add();
  TestFrame& c = rig.Add();
  // a takes the left half, b and c share the right half from top to bottom.
  Install(manager, Split(manager, true, &a.frame, Split(manager, false, &b.frame, &c.frame)));
  manager.Layout(kWindow, false, true, false);
  EXPECT_EQ(c.Rect(), RectT<long>(400, 300, 400, 300));
  b.host.shown = false;
  // ReLayout() works with the rectangle of the last Layout(), so hiding a frame needs no new
  // window size.
  manager.ReLayout(false, true, false);
  EXPECT_EQ(c.Rect(), RectT<long>(400, 0, 400, 600));
  a.host.shown = false;
  manager.ReLayout(false, true, false);
  EXPECT_EQ(c.Rect(), kWindow);
}
