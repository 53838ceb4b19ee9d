/*
 * Simulates splitter drags with the mouse and checks the resulting frame rectangles. A typical
 * test builds a tree, installs it under the manager's root, runs Layout so that the lines have
 * pixel positions, presses on a line through Drag and moves the pointer with To. The tracker keeps
 * one record per splitter under the press, with its limits and snap points, and each effective
 * step lays the frames out again. Layout has to come before the press, since hit testing works on
 * the positions it computes.
 */
#include <gtest/gtest.h>

#include <memory>

#include <kivworkspace/workspace/ScopedUserAdjustingSplitter.h>
#include <kivworkspace/workspace/SnapPoint.h>
#include <kivworkspace/workspace/Splitter.h>
#include <kivworkspace/workspace/SplitterTrackerMark2.h>

#include "layout/FakeHosts.h"
#include "layout/TreeBuilder.h"

using namespace layouttest;
using kivcore::utility::ScopedPtr;
using kivworkspace::workspace::ScopedUserAdjustingSplitter;
using kivworkspace::workspace::SnapPoint;
using kivworkspace::workspace::SplitterTrackerMark2;

namespace {

// Drives a drag the way the splitter dragger does.
struct Drag {
  // The tracker on the press; the user-adjusting count from the start of the drag.
  Drag(LayoutManager& m, PointT<long> press) {
    // The tracker stays empty when no splitter lies under the press, hence the check before Begin.
    // The adjusting count is raised before Begin and lasts as long as this object.
    m.AcquireTracker(press.x, press.y, tracker);
    adjusting = std::make_unique<ScopedUserAdjustingSplitter>(&m);
    if (tracker) tracker->Begin(press);
  }
  // Needs a press that hit a splitter, as the tracker is dereferenced unchecked.
  void To(long x, long y) { tracker->Track(PointT<long>(x, y)); }
  // Gives null both for an empty tracker and for one of another type, so tests assert on it before
  // reading the records.
  SplitterTrackerMark2* Mark2() const { return dynamic_cast<SplitterTrackerMark2*>(tracker.get()); }

  ScopedPtr<LayoutManager::Tracker> tracker;
  std::unique_ptr<ScopedUserAdjustingSplitter> adjusting;
};

struct TrackerFixture : ::testing::Test {
  // The snap distance is shared by the whole process; without this reset a value set by one test
  // would leak into the next.
  ~TrackerFixture() override { SplitterTrackerMark2::ResetSnapDistance(); }
  Rig rig;
  // References into the rig, which must stay declared above them so that it exists when they are
  // bound.
  FakeWindow& window = rig.window;
  LayoutManager& manager = rig.manager;
};

}  // namespace

TEST_F(TrackerFixture, HitCheckCursorCountsTheSplittersUnderThePoint) {
  TestFrame& left = rig.Add();
  TestFrame& top = rig.Add();
  TestFrame& bottom = rig.Add();
  // A vertical line at x = 400 and, on its right, a horizontal line at y = 300.
  Install(manager, Split(manager, true, &left.frame, Split(manager, false, &top.frame, &bottom.frame)));
  manager.Layout(RectT<long>(0, 0, 800, 600), false, true, false);
  struct Case {
    long x, y;
    LayoutManager::CursorType cursor;
  };
  // The vertical line answers from x = 398 up to but not including 402. The horizontal line spans
  // the right half but is widened by 2 as well, so it begins at x = 398 and overlaps the vertical
  // one at (399, 299). At x = 200 it does not reach.
  const Case cases[] = {
      {100, 100, LayoutManager::kCursorNone},        {398, 100, LayoutManager::kCursorVerticalSplitter},
      {401, 100, LayoutManager::kCursorVerticalSplitter}, {402, 100, LayoutManager::kCursorNone},
      {600, 299, LayoutManager::kCursorHorizontalSplitter}, {399, 299, LayoutManager::kCursorCrossSplitters},
      {200, 299, LayoutManager::kCursorNone},
  };
  for (const Case& c : cases) EXPECT_EQ(manager.HitCheckCursor(c.x, c.y), c.cursor) << c.x << "," << c.y;
  // With a maximized frame, a point that hit the vertical line before no longer does.
  manager.SetMaximizedFrame(&top.frame);
  EXPECT_EQ(manager.HitCheckCursor(401, 100), LayoutManager::kCursorNone);
}

TEST_F(TrackerFixture, PressOnACrossingDragsBothSplitters) {
  TestFrame& left = rig.Add();
  TestFrame& top = rig.Add();
  TestFrame& bottom = rig.Add();
  Install(manager, Split(manager, true, &left.frame, Split(manager, false, &top.frame, &bottom.frame)));
  manager.Layout(RectT<long>(0, 0, 800, 600), false, true, false);
  // One pixel off both lines, yet inside both hit areas.
  Drag drag(manager, {399, 299});
  ASSERT_NE(drag.Mark2(), nullptr);
  EXPECT_EQ(drag.Mark2()->GetRecords().size(), 2u);
  EXPECT_EQ(manager.GetUserAdjustingCount(), 1);
  drag.To(449, 349);
  // The lines land on the pointer itself, at 449 and 349; the one-pixel gap between press and line
  // is not carried along. The right side keeps 800 - 449 = 351.
  EXPECT_EQ(left.Rect(), RectT<long>(0, 0, 449, 600));
  EXPECT_EQ(top.Rect(), RectT<long>(449, 0, 351, 349));
  EXPECT_EQ(bottom.Rect(), RectT<long>(449, 349, 351, 251));
  EXPECT_GT(window.updates, 0);
}

TEST_F(TrackerFixture, NoSplitterUnderThePressLeavesTheTrackerEmpty) {
  TestFrame& a = rig.Add();
  TestFrame& b = rig.Add();
  Install(manager, Split(manager, true, &a.frame, &b.frame));
  manager.Layout(RectT<long>(0, 0, 800, 600), false, true, false);
  ScopedPtr<LayoutManager::Tracker> tracker;
  // The first call fills the tracker so that the second can show a miss clears it rather than
  // leaving the old one in place.
  manager.AcquireTracker(400, 10, tracker);
  ASSERT_TRUE(tracker);
  manager.AcquireTracker(100, 10, tracker);
  EXPECT_FALSE(tracker);
}

// Tab minimum 50; a vertical line over 0..600 with one more vertical line on its right side.
TEST_F(TrackerFixture, LineStaysATabMinimumFromTheEdgesPerSplitter) {
  window.tabMinWidth = 50;
  TestFrame& a = rig.Add();
  TestFrame& b = rig.Add();
  TestFrame& c = rig.Add();
  Install(manager, Split(manager, true, &a.frame, Split(manager, true, &b.frame, &c.frame), 1.0f / 3.0f));
  manager.Layout(RectT<long>(0, 0, 600, 400), false, true, false);
  Drag drag(manager, {200, 100});
  ASSERT_EQ(drag.Mark2()->GetRecords().size(), 1u);
  // The left side holds one frame and needs 50. The right side holds two frames divided by a
  // parallel line, so it needs 2 * 50 and the upper limit is 600 - 100 = 500. Both drags below go
  // past a limit and stop there.
  EXPECT_EQ(drag.Mark2()->GetRecords()[0].lowerLimit, 50);
  EXPECT_EQ(drag.Mark2()->GetRecords()[0].upperLimit, 500);
  drag.To(10, 100);
  EXPECT_EQ(a.Rect().width, 50);
  drag.To(590, 100);
  EXPECT_EQ(a.Rect().width, 500);
}

// The left child does not stretch in x: snap width 200, its rectangle starting at x = 10.
TEST_F(TrackerFixture, LineSnapsToAFrameSizeOnlyWhenStrictlyNearer) {
  struct Case {
    long pointer;
    bool snapping;
    long width;
  };
  // The snap width of 200 puts the snap line at 10 + 200 = 210. Pointers 225 and 195 are 15 away
  // and snap; 230 is 20 away, which is no longer near enough, so the width is 230 - 10 = 220. With
  // snapping off, 225 gives 215.
  const Case cases[] = {{225, true, 200}, {230, true, 220}, {195, true, 200}, {225, false, 215}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.pointer << (c.snapping ? " snapping" : " not snapping"));
    // A new rig per case, so that the line starts at 310 again instead of where the last drag left
    // it.
    Rig r;
    r.window.snapping = c.snapping;
    TestFrame& tool = r.Add({50, 50});
    TestFrame& rest = r.Add();
    tool.host.snaps = {{200, 0}};
    Install(r.manager, Split(r.manager, true, &tool.frame, &rest.frame, 0.5f));
    r.manager.Layout(RectT<long>(10, 0, 600, 400), false, true, false);
    ASSERT_EQ(tool.Rect(), RectT<long>(10, 0, 300, 400));
    Drag drag(r.manager, {310, 100});
    drag.To(c.pointer, 100);
    EXPECT_EQ(tool.Rect(), RectT<long>(10, 0, c.width, 400));
    EXPECT_EQ(rest.Rect().x, 10 + c.width);
  }
}

TEST_F(TrackerFixture, SnapDistanceIsProcessWide) {
  SplitterTrackerMark2::SetSnapDistance(5);
  TestFrame& tool = rig.Add({50, 50});
  TestFrame& rest = rig.Add();
  tool.host.snaps = {{200, 0}};
  Install(manager, Split(manager, true, &tool.frame, &rest.frame));
  manager.Layout(RectT<long>(0, 0, 600, 400), false, true, false);
  Drag drag(manager, {300, 100});
  // With a distance of 5, pointer 206 is 6 away from the snap line at 200 and stays free, while
  // 204 is 4 away and snaps.
  drag.To(206, 100);
  EXPECT_EQ(tool.Rect().width, 206);
  drag.To(204, 100);
  EXPECT_EQ(tool.Rect().width, 200);
}

TEST_F(TrackerFixture, WithoutSnappingInnerLinesOfTheSameOrientationStayPut) {
  window.snapping = false;
  TestFrame& a = rig.Add({50, 50});
  TestFrame& b = rig.Add();
  TestFrame& c = rig.Add();
  a.host.snaps = {{290, 0}};
  Install(manager, Split(manager, true, &a.frame, Split(manager, true, &b.frame, &c.frame), 1.0f / 3.0f));
  manager.Layout(RectT<long>(0, 0, 600, 400), false, true, false);
  Drag drag(manager, {200, 100});
  // The snap width of 290 is only 5 away but is ignored. The inner line keeps its pixel position
  // at 400, so the middle frame alone absorbs the move, shrinking from 200 to 105, and the last
  // frame is untouched.
  drag.To(295, 100);
  EXPECT_EQ(a.Rect(), RectT<long>(0, 0, 295, 400));
  EXPECT_EQ(b.Rect(), RectT<long>(295, 0, 105, 400));
  EXPECT_EQ(c.Rect(), RectT<long>(400, 0, 200, 400));
}

TEST_F(TrackerFixture, TrackToTheLastPointDoesNothing) {
  TestFrame& a = rig.Add();
  TestFrame& b = rig.Add();
  Install(manager, Split(manager, true, &a.frame, &b.frame));
  manager.Layout(RectT<long>(0, 0, 600, 400), false, true, false);
  Drag drag(manager, {300, 100});
  const long updates = window.updates;
  const long placements = a.host.placements;
  // The press already counts as the last point, so this step is skipped before any layout or
  // repaint.
  drag.To(300, 100);
  EXPECT_EQ(window.updates, updates);
  EXPECT_EQ(a.host.placements, placements);
  drag.To(320, 100);
  EXPECT_EQ(window.updates, updates + 2);  // the children's layout and the step itself
  drag.tracker->End();
  EXPECT_EQ(a.Rect().width, 320);

  // While layout is disabled a step neither moves the line nor asks for a repaint.
  window.layoutEnabled = false;
  drag.To(350, 100);
  window.layoutEnabled = true;
  EXPECT_EQ(window.updates, updates + 2);
  // A fresh layout still gives 320, which proves that the disabled step did not quietly store a
  // new placement to be applied later.
  manager.ReLayout(false, true, false);
  EXPECT_EQ(a.Rect().width, 320);
}

// Two vertical lines meeting end to end at a horizontal one: the first to snap leads the other.
TEST_F(TrackerFixture, LinesMeetingEndToEndMoveTogether) {
  TestFrame& a = rig.Add({50, 50});
  TestFrame& b = rig.Add();
  TestFrame& c = rig.Add();
  TestFrame& d = rig.Add();
  a.host.snaps = {{200, 0}};
  Install(manager, Split(manager, false, Split(manager, true, &a.frame, &b.frame),
                         Split(manager, true, &c.frame, &d.frame)));
  manager.Layout(RectT<long>(0, 0, 600, 600), false, true, false);
  // The press is on the horizontal line at y = 300, where both vertical lines at x = 300 end, so
  // all three splitters are recorded.
  Drag drag(manager, {300, 300});
  ASSERT_EQ(drag.Mark2()->GetRecords().size(), 3u);
  // The upper line is 12 away from the frame's snap width and goes to 200. The lower line has no
  // snap point of its own and would stop at 212, but follows to 200 so that the two stay aligned.
  drag.To(212, 300);
  EXPECT_EQ(a.Rect(), RectT<long>(0, 0, 200, 300));
  EXPECT_EQ(c.Rect(), RectT<long>(0, 300, 200, 300));
  EXPECT_EQ(d.Rect(), RectT<long>(200, 300, 400, 300));
  // The adjacent-splitter search starts at the sentinel, whose second side is empty: only the
  // frame's snap size is a snap point.
  EXPECT_EQ(drag.Mark2()->GetRecords()[1].snapX.size(), 1u);
  EXPECT_EQ(drag.Mark2()->GetRecords()[2].snapX.size(), 0u);
}

TEST_F(TrackerFixture, SnapPointsAgainstSplitters) {
  TestFrame& a = rig.Add();
  TestFrame& b = rig.Add();
  Splitter* target = Split(manager, true, &a.frame, &b.frame);
  Install(manager, target);
  manager.Layout(RectT<long>(100, 50, 400, 300), false, true, false);  // line at x = 300
  struct Case {
    long offset;
    bool fromStart;
    PointT<long> in;
    bool snaps;
    PointT<long> out;
  };
  // The target covers x 100 to 500 and y 50 to 350. An offset of 0 means the line itself; the
  // others are measured along y from an end: 50 + 40 = 90 from the top, 350 - 40 = 310 from the
  // bottom. Points 5 or 10 away snap, those 20 or 60 away do not.
  const Case cases[] = {
      {0, true, {310, 7}, true, {300, 7}},     // the target's own line, in x
      {0, true, {320, 7}, false, {320, 7}},
      {40, true, {7, 95}, true, {7, 90}},      // from the target's top, in y
      {40, false, {7, 315}, true, {7, 310}},   // from its bottom
      {40, false, {7, 250}, false, {7, 250}},
  };
  for (const Case& c : cases) {
    SnapPoint p{nullptr, c.offset, target, nullptr, c.fromStart};
    // Snap changes its argument in place, so a copy goes in; a miss must leave it as it was, and a
    // hit changes one coordinate.
    PointT<long> q = c.in;
    EXPECT_EQ(p.Snap(q), c.snaps) << c.offset << " " << c.in.x << "," << c.in.y;
    EXPECT_EQ(q, c.out);
  }
}
