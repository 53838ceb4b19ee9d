/*
 * Checks the two kinds of regions the manager derives from a frame's rectangle: the border strips
 * with their inner area, and the polygons that accept a dropped frame. Strips depend on the
 * containing rectangle, which the fixture sets to 800 by 600, because an edge lying on the window
 * border gets a different thickness from one next to another frame. Drop zones are built from the
 * frame's panel and tab well, then reduced by the insets passed in.
 */
#include <gtest/gtest.h>

#include <kivworkspace/workspace/DropZone.h>

#include "layout/FakeHosts.h"

using namespace layouttest;
using kivworkspace::workspace::DropZone;
using Poly = std::vector<PointT<long>>;

namespace {

struct ZonesFixture : ::testing::Test {
  // The body can use the manager reference because members are initialized first, in declaration
  // order, with the rig ahead of it.
  ZonesFixture() { manager.SetContainingRect(RectT<long>(0, 0, 800, 600)); }
  Rig rig;
  LayoutManager& manager = rig.manager;
};

}  // namespace

TEST_F(ZonesFixture, StripsAreABorderWideAtTheWindowEdgeAndHalfASplitterElsewhere) {
  struct Case {
    const char* name;
    RectT<long> frame;
    long left, top, right, bottom;
    RectT<long> zones[5];  // left, top, right, bottom strips, inner
  };
  // An edge on the window border gets 1 pixel, others get 2. For the left half the inner area is
  // 400 - 1 - 2 = 397 wide. In the 3-pixel frame the side strips overlap at x = 101 and no inner
  // area remains, so it becomes an all-zero rectangle.
  const Case cases[] = {
      {"left half", {0, 0, 400, 600}, 1, 1, 2, 1,
       {{0, 0, 1, 600}, {0, 0, 400, 1}, {398, 0, 2, 600}, {0, 599, 400, 1}, {1, 1, 397, 598}}},
      {"whole window", {0, 0, 800, 600}, 1, 1, 1, 1,
       {{0, 0, 1, 600}, {0, 0, 800, 1}, {799, 0, 1, 600}, {0, 599, 800, 1}, {1, 1, 798, 598}}},
      {"middle", {100, 100, 200, 200}, 2, 2, 2, 2,
       {{100, 100, 2, 200}, {100, 100, 200, 2}, {298, 100, 2, 200}, {100, 298, 200, 2}, {102, 102, 196, 196}}},
      {"narrower than its strips", {100, 0, 3, 600}, 2, 1, 2, 1,
       {{100, 0, 2, 600}, {100, 0, 3, 1}, {101, 0, 2, 600}, {100, 599, 3, 1}, {0, 0, 0, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const FrameZones z = manager.ConstructFrameZones(c.frame);
    EXPECT_EQ(z.EdgeSize(0), c.left);
    EXPECT_EQ(z.EdgeSize(1), c.top);
    EXPECT_EQ(z.EdgeSize(2), c.right);
    EXPECT_EQ(z.EdgeSize(3), c.bottom);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(z[i], c.zones[i]) << "zone " << i;
    EXPECT_EQ(z[5], c.frame);
  }
}

TEST_F(ZonesFixture, ZoneSetsCompareTheirRectanglesOnly) {
  FrameZones a = manager.ConstructFrameZones(RectT<long>(10, 10, 100, 100));
  FrameZones b = a;
  // Edge sizes are stored beside the rectangles and do not take part in the comparison, whereas a
  // change to the inner rectangle does.
  b.SetEdgeSize(2, 99);
  EXPECT_TRUE(a == b);
  b[4].width += 1;
  EXPECT_TRUE(a != b);

  EXPECT_EQ(a.EdgeSize(4), 0);
  // Indices outside 0 to 3 are ignored on writing and read as 0, so all four edges still hold 2.
  a.SetEdgeSize(7, 5);
  a.SetEdgeSize(-1, 5);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(a.EdgeSize(i), 2);
  EXPECT_TRUE(FrameZones::IsBorder(3));
  EXPECT_FALSE(FrameZones::IsBorder(4));
  EXPECT_EQ(FrameZones()[5], RectT<long>());
}

// The fake frame's panel is its rectangle below a 20-pixel tab well.
TEST_F(ZonesFixture, DropZonesComeInOrderAroundThePanel) {
  TestFrame& f = rig.Add();
  const std::vector<DropZone> zones = manager.GetDropZones(&f.frame, RectT<long>(0, 10, 300, 220), {0, 0, 0, 0});
  ASSERT_EQ(zones.size(), 6u);
  const DropZone::DropType order[] = {DropZone::kTop,   DropZone::kLeft,   DropZone::kBottom,
                                      DropZone::kRight, DropZone::kCenter, DropZone::kTab};
  for (size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(zones[i].GetType(), order[i]);
    EXPECT_EQ(zones[i].GetFrame(), &f.frame);
    EXPECT_EQ(zones[i].GetLayoutManager(), &manager);
  }
  // Panel (0, 30, 300, 200): e = 40.
  EXPECT_EQ(zones[0].GetArea(), (Poly{{0, 30}, {40, 70}, {260, 70}, {300, 30}}));
  EXPECT_EQ(zones[1].GetArea(), (Poly{{0, 30}, {40, 70}, {40, 190}, {0, 230}}));
  EXPECT_EQ(zones[2].GetArea(), (Poly{{0, 230}, {40, 190}, {260, 190}, {300, 230}}));
  EXPECT_EQ(zones[3].GetArea(), (Poly{{300, 230}, {260, 190}, {260, 70}, {300, 30}}));
  EXPECT_EQ(zones[4].GetArea(), (Poly{{40, 70}, {260, 70}, {260, 190}, {40, 190}, {40, 70}}));
  EXPECT_EQ(zones[5].GetArea(), (Poly{{0, 10}, {300, 10}, {300, 30}, {0, 30}}));
}

TEST_F(ZonesFixture, DropZoneInsetIsAFifthOfTheSmallerSideUpToFifty) {
  struct Case {
    long width, height, inset;
  };
  // 400 / 5 = 80 is capped at 50; 4 / 5 and 99 / 5 truncate to 0 and 19.
  const Case cases[] = {{600, 400, 50}, {100, 400, 20}, {4, 400, 0}, {400, 99, 19}};
  TestFrame& f = rig.Add();
  for (const Case& c : cases) {
    // The tab well is added to the height so that the panel itself has the size given in the case.
    const RectT<long> frame(0, 0, c.width, c.height + FakeFrameHost::kTabWell);
    // The polygon is copied, as the returned vector is gone after this statement.
    const Poly top = manager.GetDropZones(&f.frame, frame, {0, 0, 0, 0})[0].GetArea();
    EXPECT_EQ(top[1], PointT<long>(c.inset, FakeFrameHost::kTabWell + c.inset)) << c.width << "x" << c.height;
  }
}

TEST_F(ZonesFixture, InsetsShrinkThePanelAndTheTabWell) {
  TestFrame& f = rig.Add();
  // top 5, left 10, bottom 15, right 20; panel (0, 20, 300, 200), so e = 40 before the insets.
  const std::vector<DropZone> zones = manager.GetDropZones(&f.frame, RectT<long>(0, 0, 300, 220), {5, 10, 15, 20});
  // The top inset does not move the panel; the bottom one does not touch the tab well.
  EXPECT_EQ(zones[4].GetArea(), (Poly{{50, 60}, {240, 60}, {240, 165}, {50, 165}, {50, 60}}));
  EXPECT_EQ(zones[5].GetArea(), (Poly{{10, 5}, {280, 5}, {280, 20}, {10, 20}}));

  DropZone copy = zones[2];
  EXPECT_EQ(copy.GetArea(), zones[2].GetArea());
  EXPECT_EQ(copy.GetType(), DropZone::kBottom);
  EXPECT_EQ(DropZone().GetType(), DropZone::kNone);
  EXPECT_EQ(DropZone().GetFrame(), nullptr);
}

// Not answered yet by the engine: kept as it is, and shown here.
TEST_F(ZonesFixture, PositionOfAFrameIfDroppedIsAlwaysEmpty) {
  TestFrame& f = rig.Add();
  for (const DropZone& z : manager.GetDropZones(&f.frame, RectT<long>(0, 0, 300, 220), {0, 0, 0, 0})) {
    EXPECT_EQ(z.GetPositionOfFrameIfDropped(&f.frame), RectT<long>());
    EXPECT_EQ(z.GetPositionOfFrameIfDropped(nullptr), RectT<long>());
  }
}
