// The tab well inside a window of the desktop: presses injected at screen points reach it through
// the toolkit's dispatch, and what it paints shows in the window's own image.
#include <cmath>
#include <cstdint>
#include <vector>

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include <kivui/controls/UI_TabWell.h>
#include <kivui/ui/OS_Window.h>
#include <kivui/ui/Theme.h>

#include "platform/kivui/DesktopToolkitFixture.h"

namespace {

using kivcore::geom::PointT;
using kivcore::geom::RectT;
using kivcore::utility::AsciiToUTF16;
using namespace kivui;

// Builds a popup window holding a well of three tabs, and records what the well reports so that a
// test can compare it after the clicks.
class TabWellDesktopTest : public kivtest::DesktopToolkitTest {
 protected:
  struct Heard {
    controls::TabItemAction action;
    int index;
    RectT<long> rect;
  };

  void SetUp() override {
    DesktopToolkitTest::SetUp();
    window.reset(new ui::OS_Window());
    // On failure ASSERT leaves SetUp and the test body is skipped, but TearDown still runs, with
    // the well still null.
    ASSERT_TRUE(window->UI_CreateWindow(u"", nullptr, RectT<long>(100, 50, 500, 120), win::WS_POPUP | win::WS_VISIBLE, 0));
    const auto callback = boost::make_shared<controls::TabItemActionFunction>(
        [this](controls::TabItemAction a, int i, const RectT<long>* r) { heard.push_back({a, i, *r}); });
    well.reset(new controls::UI_TabWell(callback, true));
    well->UI_Show(true);
    window->ChildPushBack(well);
    // Index 9 is past the end and appends, so the tabs are 0 Project, 1 Effects and 2 Timeline.
    for (const char* name : {"Project", "Effects", "Timeline"}) well->AddTab(9, AsciiToUTF16(name), true, true);
    // Set after the tabs are added, because the height for a width grows when they do not fit.
    well->UI_SetLocalRectF(RectT<float>(10, 20, 400, float(well->GetTabWellHeight(400))));
    well->SetFrontmost(1);
    // SetFrontmost has already reported a tab shown; without this the count of reports in a test
    // would be too high.
    heard.clear();
  }
  void TearDown() override {
    well.reset();
    window.reset();
    DesktopToolkitTest::TearDown();
  }

  // The screen point at the centre of a part of a tab (in the tab's own coordinates).
  win::POINT OnScreen(unsigned long tab, const RectT<float>& part) const {
    const controls::UI_TabItem* item = well->GetTabItem(tab);
    // The conversion brings in the offsets of the window, the well and the tab; the casts below
    // then drop the fraction.
    const PointT<float> p = item->UI_LocalToGlobalF(PointT<float>(part.x + part.width / 2, part.y + part.height / 2));
    return win::POINT{win::LONG(p.x), win::LONG(p.y)};
  }
  void Click(win::POINT at, win::test::MouseButton button = win::test::MouseButton::kLeft) {
    win::test::InjectMouseDown(at, button);
    win::test::InjectMouseUp(at, button);
  }

  boost::intrusive_ptr<ui::OS_Window> window;
  boost::intrusive_ptr<controls::UI_TabWell> well;
  std::vector<Heard> heard;
};

TEST_F(TabWellDesktopTest, InjectedPressesReachTheWellWithScreenRectangles) {
  const controls::UI_TabItem* project = well->GetTabItem(0);
  const controls::UI_TabItem* timeline = well->GetTabItem(2);
  Click(OnScreen(0, project->GetNameRect()));
  Click(OnScreen(2, timeline->GetCloseBoxRect()));
  Click(OnScreen(2, timeline->GetNameRect()), win::test::MouseButton::kRight);
  const RectT<long> grip = well->GetFlyout()->GetGlobalGripperRect();
  Click(win::POINT{win::LONG(grip.x + grip.width / 2), win::LONG(grip.y + grip.height / 2)});

  // Four clicks, four reports: the releases add none. ASSERT stops here before the indexing below
  // can run past the end.
  ASSERT_EQ(heard.size(), 4u);
  EXPECT_EQ(heard[0].action, controls::kTabActionSelectAndDrag);
  EXPECT_EQ(heard[0].index, 0);
  EXPECT_EQ(heard[1].action, controls::kTabActionClose);
  EXPECT_EQ(heard[1].index, 2);
  EXPECT_EQ(heard[2].action, controls::kTabActionContextMenu);
  EXPECT_EQ(heard[2].index, 2);
  EXPECT_EQ(heard[3].action, controls::kTabActionDragFrame);
  // The grip belongs to no tab, so the report carries the front tab, 1 from SetUp.
  EXPECT_EQ(heard[3].index, 1);
  // Rectangles are on the screen: the window's client origin plus the well's place in it.
  EXPECT_EQ(heard[0].rect, project->GetGlobalGripperRect());
  EXPECT_EQ(heard[1].rect, timeline->GetGlobalGripperRect());
  const RectT<long> local = kivcore::geom::RoundRect(project->UI_GetLocalRectF(true), kivcore::geom::kRoundOutward);
  // Holds while the tabs fit in 400: on overflow a scrollbar strip would push them down by its
  // height.
  EXPECT_EQ(heard[0].rect.y, window->UI_GetLocalRect(true).y + 20 + local.y);
}

TEST_F(TabWellDesktopTest, WindowPaintShowsTheFrontTabOutline) {
  window->UI_Invalidate(nullptr);
  window->PaintNow(1);
  const RectT<float> front = well->GetTabItem(1)->UI_LocalToGlobalF(well->GetTabItem(1)->UI_GetLocalRectF(false));
  const RectT<long> client = window->UI_GetLocalRect(true);
  // Turns a screen point into one in the window's image: with the client at x 100, 110 becomes 10.
  const auto pixel = [&](float x, float y) { return WindowPixel(window->GetPlatformWindow(), int(x) - client.x, int(y) - client.y); };
  // Cairo's bytes may round a channel differently from the theme's floats.
  const auto near = [](uint32_t got, long index) {
    const skervin::ColorRGBA c = ui::GetColor(index);
    const float want[] = {c.red, c.green, c.blue};
    for (int i = 0; i < 3; ++i) {
      // Bytes run alpha, red, green, blue from the top, so the shifts are 16, 8 and 0: 0xFF3366CC
      // gives red 0x33, or 51 / 255 = 0.2.
      const float channel = float((got >> (16 - 8 * i)) & 0xFF) / 255.0f;
      if (std::abs(channel - want[i]) > 0.01f) return false;
    }
    return (got >> 24) == 0xFF;
  };
  EXPECT_TRUE(near(pixel(front.x + 0.5f, front.y + 8), 284));
  EXPECT_TRUE(near(pixel(front.x + 4, front.y + 4), 277));
  EXPECT_TRUE(near(pixel(front.Right() + 150, front.y + 2), 293));
}

}  // namespace
