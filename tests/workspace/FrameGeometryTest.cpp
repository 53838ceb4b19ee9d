// Frame geometry: placement from the layout, size conversions and the painted borders.
#include <kivcore/config/Error.h>
#include <kivui/skervin/Bitmap.h>
#include <kivui/skervin/Handles.h>
#include <kivui/ui/MouseEvent.h>
#include <kivui/ui/Theme.h>

#include "workspace/WorkspaceHarness.h"

namespace wstest {
namespace {

using kivui::controls::UI_TabWell;
using kivui::skervin::ColorRGBA;

// Counts the node changes that reach a panel.
class MovePanel : public TestPanel {
 public:
  using TestPanel::TestPanel;
  void UI_NodeChanged(int change) override { moves += change == 2; }
  int moves = 0;
};

// Counts the repaints asked of the whole frame.
class CountingFrame : public WorkspaceFrame {
 public:
  using WorkspaceFrame::WorkspaceFrame;
  void UI_Invalidate(const RectT<long>* rect = nullptr) override {
    wholeInvalidations += rect == nullptr;
    WorkspaceFrame::UI_Invalidate(rect);
  }
  int wholeInvalidations = 0;
};

class FrameGeometryTest : public WorkspaceFixture {
 protected:
  void SetUp() override {
    WorkspaceFixture::SetUp();
    Register("A");
    mFrame = new CountingFrame(Main(), RectT<long>(0, 0, 1, 1));
    mPanel = new MovePanel(mWorkspace.get(), mFrame.get(), "A");
    mFrame->AddTab(boost::intrusive_ptr<TabPanel>(mPanel));
  }
  FrameZones Zones(const RectT<long>& r) const { return Main()->GetLayoutManager()->ConstructFrameZones(r); }

  boost::intrusive_ptr<CountingFrame> mFrame;
  MovePanel* mPanel = nullptr;
};

TEST_F(FrameGeometryTest, SetSizeAndPosActsOnlyOnWhatChanged) {
  Main()->GetLayoutManager()->SetContainingRect(RectT<long>(0, 0, 1000, 700));
  const FrameZones base = Zones(RectT<long>(100, 50, 400, 300));
  mFrame->SetSizeAndPos(base);

  struct Case {
    const char* what;
    FrameZones zones;
    bool moved;
    bool replaced;
  };
  FrameZones wider = base;
  wider.SetEdgeSize(0, base.EdgeSize(0) + 3);
  const Case cases[] = {
      {"unchanged", base, false, false},
      {"moved", Zones(RectT<long>(130, 70, 400, 300)), true, false},
      {"resized", Zones(RectT<long>(100, 50, 420, 300)), false, true},
      {"edge width only", wider, false, true},
  };
  for (const Case& c : cases) {
    mFrame->SetSizeAndPos(base);
    mPanel->moves = 0;
    mPanel->UI_SetLocalRect(RectT<long>(0, 0, 1, 1));  // a re-placement puts it back
    mFrame->wholeInvalidations = 0;
    mFrame->SetSizeAndPos(c.zones);
    EXPECT_EQ(mFrame->wholeInvalidations, c.moved || c.replaced ? 1 : 0) << c.what;
    EXPECT_EQ(mFrame->UI_GetLocalRect(true), c.zones[5]) << c.what;
    EXPECT_EQ(mFrame->GetFrameZoneRect(5), RectT<long>(0, 0, c.zones[5].width, c.zones[5].height)) << c.what;
    EXPECT_EQ(mPanel->moves, c.moved ? 1 : 0) << c.what;
    EXPECT_EQ(mPanel->UI_GetLocalRect(true) != RectT<long>(0, 0, 1, 1), c.replaced) << c.what;
    EXPECT_EQ(mFrame->GetFrameRect().width, c.zones[4].width) << c.what;
  }
}

TEST_F(FrameGeometryTest, ZonesAreStoredRelativeToTheFrame) {
  Main()->GetLayoutManager()->SetContainingRect(RectT<long>(0, 0, 1000, 700));
  const FrameZones z = Zones(RectT<long>(100, 50, 400, 300));
  mFrame->SetSizeAndPos(z);
  for (unsigned long i = 0; i < 6; ++i) {
    EXPECT_EQ(mFrame->GetFrameZoneRect(i).x, z[i].x - 100) << i;
    EXPECT_EQ(mFrame->GetFrameZoneRect(i).y, z[i].y - 50) << i;
    EXPECT_EQ(mFrame->GetFrameZoneRect(i).width, z[i].width) << i;
  }
}

TEST_F(FrameGeometryTest, TabWellAndPanelRectanglesFollowTheStroke) {
  // The worked example: a stroke of 2 and a well 24 high at width 200.
  ASSERT_EQ(UI_TabWell::GetFrontmostFocusedStrokeSize(), 2.0f);
  ASSERT_EQ(mFrame->GetTabWell()->GetTabWellHeight(200), 24);
  const RectT<long> r(2, 2, 200, 150);
  EXPECT_EQ(mFrame->FrameRectToTabWellRect(r), RectT<long>(2, 2, 200, 24));
  EXPECT_EQ(mFrame->FrameRectToTabPanelRect(r), RectT<long>(4, 26, 196, 124));
}

TEST_F(FrameGeometryTest, ConversionsRoundTripAndSnapSizesBecomeFrameSizes) {
  Main()->GetLayoutManager()->SetContainingRect(RectT<long>(0, 0, 1000, 700));
  mFrame->SetSizeAndPos(Zones(RectT<long>(0, 100, 400, 300)));
  const FrameZones& zones = Zones(RectT<long>(0, 100, 400, 300));
  for (const PointT<long>& start : {PointT<long>(300, 200), PointT<long>(0, 0), PointT<long>(-5, 17)}) {
    PointT<long> p = start;
    mFrame->ConvertTabToFrameSize(p);
    EXPECT_EQ(p.x, start.x + zones.EdgeSize(0) + zones.EdgeSize(2));
    EXPECT_EQ(p.y, start.y + zones.EdgeSize(1) + zones.EdgeSize(3) + mFrame->GetTabWell()->GetTabWellHeight(0));
    mFrame->ConvertFrameToTabSize(p);
    EXPECT_EQ(p, start);
    mFrame->ConvertTabToFrameSizeIgnoreScrollbar(p);
    mFrame->ConvertFrameToTabSizeIgnoreScrollbar(p);
    EXPECT_EQ(p, start);
  }
  mPanel->snapSizes = {PointT<long>(300, 0), PointT<long>(0, 120)};
  std::vector<PointT<long>> sizes{PointT<long>(1, 1)};
  mFrame->GetSnapSizes(sizes);
  ASSERT_EQ(sizes.size(), 3u);
  EXPECT_EQ(sizes[1], PointT<long>(300 + zones.EdgeSize(0) + zones.EdgeSize(2), 0));
  PointT<long> tall(0, 120);
  mFrame->ConvertTabToFrameSize(tall);
  EXPECT_EQ(sizes[2], PointT<long>(0, tall.y));

  boost::intrusive_ptr<WorkspaceFrame> empty = Main()->CreateWorkspaceFrame();
  std::vector<PointT<long>> none;
  empty->GetSnapSizes(none);
  EXPECT_TRUE(none.empty());
  const FrameZones unit = Zones(RectT<long>(0, 0, 1, 1));
  EXPECT_EQ(empty->GetMinimumSize().x, 35 + unit.EdgeSize(0) + unit.EdgeSize(2));
}

bool Near(const ColorRGBA& a, const ColorRGBA& b) {
  auto close = [](float x, float y) { return std::abs(x - y) < 0.02f; };
  return close(a.red, b.red) && close(a.green, b.green) && close(a.blue, b.blue);
}

TEST_F(FrameGeometryTest, BordersPaintTheFocusOutlineAroundThePanel) {
  ASSERT_NE(Main()->CreateRootFrame("A", true, false), nullptr);
  WorkspaceFrame* frame = Main()->GetRootFrame();
  ASSERT_NE(frame, nullptr);
  // Distinct colours, so a pixel tells which one was painted.
  kivui::ui::Theme::Get()->SetColor(293, ColorRGBA(0.1f, 0.2f, 0.3f, 1));
  kivui::ui::Theme::Get()->SetColor(290, ColorRGBA(0.9f, 0.1f, 0.1f, 1));
  kivui::ui::Theme::Get()->SetColor(284, ColorRGBA(0.1f, 0.9f, 0.1f, 1));
  const RectT<long> whole = frame->GetTabContentRect();
  const RectT<long> panel = frame->GetTabPanelRect();
  const long s = kivcore::utility::RoundToLong(UI_TabWell::GetFrontmostFocusedStrokeSize());
  ASSERT_GT(s, 0);

  for (bool focused : {true, false}) {
    if (focused) {
      mWorkspace->SetFocusedTabPanel(frame->GetFrontTabPanel());
    } else {
      kivui::ui::UI_NodeManager::Get()->SetKeyboardFocus(nullptr);
    }
    ASSERT_EQ(frame->UI_HasKeyboardFocus(false), focused);
    kivui::skervin::SurfaceInterface* raw = kivui::skervin::NewBitmapSurface(whole.width, whole.height);
    boost::intrusive_ptr<kivui::skervin::SurfaceInterface> surface(raw);
    kivui::skervin::Skervin skervin(mWorkspace->GetDrawSupplier(), raw);
    frame->UI_Draw(&skervin);
    const ColorRGBA outline = kivui::ui::GetColor(focused ? 290 : 284);
    const ColorRGBA background = kivui::ui::GetColor(293);
    // Left of the panel, below it, right of it: the outline.
    EXPECT_TRUE(Near(kivui::skervin::ReadPixel(raw, panel.x - 1, panel.y + 10), outline)) << focused;
    EXPECT_TRUE(Near(kivui::skervin::ReadPixel(raw, panel.x + 10, panel.Bottom()), outline)) << focused;
    EXPECT_TRUE(Near(kivui::skervin::ReadPixel(raw, panel.Right(), panel.y + 10), outline)) << focused;
    // The edge strips: background.
    EXPECT_TRUE(Near(kivui::skervin::ReadPixel(raw, 0, whole.height / 2), background)) << focused;
    EXPECT_TRUE(Near(kivui::skervin::ReadPixel(raw, whole.width / 2, whole.height - 1), background)) << focused;
    EXPECT_TRUE(Near(kivui::skervin::ReadPixel(raw, whole.width / 2, 0), background)) << "top strip, " << focused;
  }
}

TEST_F(FrameGeometryTest, AFrameBelongsOnlyToTopLevelWindows) {
  boost::intrusive_ptr<kivui::ui::UI_Container> stranger(new kivui::ui::UI_Container());
  try {
    mFrame->UI_SetParent(stranger.get());
    ADD_FAILURE() << "no error raised";
  } catch (const kivcore::config::Error& e) {
    EXPECT_EQ(e.Group(), 105u);
    EXPECT_EQ(e.Code(), 21);
  }
  EXPECT_EQ(mFrame->GetTopLevelWindow(), Main()) << "the window field keeps its value";
  mFrame->UI_SetParent(nullptr);
  EXPECT_EQ(mFrame->GetTopLevelWindow(), nullptr);
}

TEST_F(FrameGeometryTest, NearestVisibleSiblingAcrossTheParentSplitter) {
  boost::intrusive_ptr<WorkspaceFrame> left = Main()->CreateRootFrame("A", true, false);
  boost::intrusive_ptr<WorkspaceFrame> right = Main()->AddTabbedFrame(left.get(), "A", LayoutManager::kInsertRight);
  DropZone::DropType side = DropZone::kCenter;
  EXPECT_EQ(left->GetNearestVisibleSibling(side), right.get());
  EXPECT_EQ(side, DropZone::kRight);
  EXPECT_EQ(right->GetNearestVisibleSibling(side), left.get());
  EXPECT_EQ(side, DropZone::kLeft);

  // Two shown frames on the other side: no single neighbour.
  Main()->AddTabbedFrame(right.get(), "A", LayoutManager::kInsertBottom);
  EXPECT_EQ(left->GetNearestVisibleSibling(side), nullptr);

  EXPECT_EQ(mFrame->GetNearestVisibleSibling(side), nullptr) << "not in a layout";
  EXPECT_EQ(side, DropZone::kNone);
}

TEST_F(FrameGeometryTest, MouseEventsForChildrenLeaveTheTrackerAlone) {
  const kivui::ui::MouseEvent up(kivui::ui::MouseEvent::kButtonUp, kivui::ui::MouseEvent::kLeftButton, 1,
                                 PointT<float>(1, 1), PointT<float>(1, 1), 0);
  EXPECT_FALSE(mFrame->UI_DoMouseEvent(mFrame->GetTabWell(), up));
  EXPECT_FALSE(mFrame->UI_DoMouseEvent(mFrame.get(), up)) << "no tracker";
}

}  // namespace
}  // namespace wstest
