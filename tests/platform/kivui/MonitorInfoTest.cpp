/*
 * Tests the monitor geometry on a fixed two-monitor layout: which monitor a rectangle or point
 * belongs to, how a rectangle is brought back into view, and how the layout is saved. Rectangles
 * are given as x, y, width and height.
 */
#include <gtest/gtest.h>

#include <kivcore/proplist/PropList.h>
#include <kivui/utility/MonitorInfo.h>

using kivcore::geom::PointT;
using kivcore::geom::RectT;

namespace {

// Two monitors side by side, the primary one with a task bar at its bottom.
struct TwoMonitors : kivui::utility::MonitorInfo {
  // The layout is filled in here, so a test can query it at once. Within this constructor the
  // virtual call reaches the Update() below.
  TwoMonitors() { Update(); }
  void Update() override {
    mMonitors = {{{0, 0, 1920, 1080}, {0, 0, 1920, 1040}}, {{1920, 0, 1280, 1024}, {1920, 0, 1280, 1024}}};
  }
};

}  // namespace

TEST(MonitorInfo, MonitorOfARectangleOrPoint) {
  TwoMonitors info;
  RectT<long> r;
  EXPECT_TRUE(info.GetMonitorRect(0, r, true));
  EXPECT_EQ(r, (RectT<long>(0, 0, 1920, 1040)));
  EXPECT_FALSE(info.GetMonitorRect(2, r));
  struct Case {
    RectT<long> in;
    long expectedX;
  };
  // From 1800 to 2100, 120 pixels lie on the first monitor and 180 on the second, so the second
  // wins. The last two rectangles touch neither monitor and get the nearer one.
  for (const Case& c : {Case{{1800, 10, 300, 100}, 1920}, Case{{1700, 10, 300, 100}, 0}, Case{{5000, 5000, 10, 10}, 1920},
                        Case{{-900, 300, 10, 10}, 0}}) {
    EXPECT_EQ(info.GetMonitorRectFromRect(c.in).x, c.expectedX) << c.in.x;
  }
  EXPECT_EQ(info.GetMonitorRectFromPoint(PointT<long>(1919, 5)).x, 0);
  EXPECT_EQ(info.GetMonitorRectFromPoint(PointT<long>(1920, 5)).x, 1920);
}

TEST(MonitorInfo, EnsureRectIsVisibleMovesAndShrinksOntoTheArea) {
  TwoMonitors info;
  struct Case {
    RectT<long> in;
    bool whole;
    RectT<long> out;
  };
  // With whole set the full monitor counts, otherwise the work area: a height of 300 ends up at
  // 1080 - 300 = 780 or at 1040 - 300 = 740. On the second monitor x becomes 1920 + 1280 - 400 =
  // 2800.
  for (const Case& c : {Case{{100, 1000, 400, 300}, false, {100, 740, 400, 300}},
                        Case{{100, 1000, 400, 300}, true, {100, 780, 400, 300}},
                        Case{{-50, -50, 4000, 200}, false, {0, 0, 1920, 200}},
                        Case{{3100, 10, 400, 300}, false, {2800, 10, 400, 300}}}) {
    RectT<long> r = c.in;
    info.EnsureRectIsVisible(r, c.whole);
    EXPECT_EQ(r, c.out) << c.in.x << "," << c.in.y;
  }
}

TEST(MonitorInfo, SavesEveryMonitorToAPropertyList) {
  TwoMonitors info;
  kivcore::proplist::PropList list;
  info.SaveToPropList(list);
  long count = 0;
  EXPECT_TRUE(list.GetValue("Count", count));
  EXPECT_EQ(count, 2);
  kivcore::proplist::PropList::LongList work;
  EXPECT_TRUE(list.GetValue("WorkArea-0", work));
  EXPECT_EQ(work, (kivcore::proplist::PropList::LongList{0, 0, 1920, 1040}));
  EXPECT_TRUE(list.GetValue("Monitor-1", work));
  EXPECT_EQ(work[0], 1920);
}
