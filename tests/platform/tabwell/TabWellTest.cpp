// The tab well driven as a frame drives it: tabs added and named, presses on tabs, close boxes,
// buttons and the flyout, front changes heard through the action callback, drawing read back.
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include <kivui/controls/UI_TabWell.h>
#include <kivui/controls/UI_TablessDragger.h>
#include <kivui/skervin/Bitmap.h>
#include <kivui/skervin/Handles.h>
#include <kivui/skervin/Skervin.h>
#include <kivui/ui/MouseEvent.h>
#include <kivui/ui/Theme.h>
#include <kivui/ui/UI_NodeManager.h>

namespace {

using kivcore::UTF16String;
using kivcore::geom::PointT;
using kivcore::geom::RectT;
using kivcore::utility::AsciiToUTF16;
using namespace kivui;
using controls::TabItemAction;
using controls::UI_TabWell;

struct Action {
  TabItemAction action;
  int index;
  RectT<long> rect;
  int frontDuringCall;
};

class TabWellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ui::Theme::Reset();
    callback = boost::make_shared<controls::TabItemActionFunction>(
        [this](TabItemAction a, int i, const RectT<long>* r) {
          actions.push_back({a, i, r ? *r : RectT<long>(), well ? well->GetFrontmost() : -2});
          if (onAction) onAction(a, i);
        });
    well.reset(new UI_TabWell(callback, true));
    well->UI_Show(true);
    SetWidth(400);
  }
  void TearDown() override {
    well.reset();
    ui::Theme::Reset();
  }

  void SetWidth(long width) {
    well->UI_SetLocalRectF(RectT<float>(0, 0, float(width), float(well->GetTabWellHeight(width))));
  }
  void AddTabs(const std::vector<std::string>& names, bool closeBox = true, bool dragable = true) {
    for (const auto& n : names) well->AddTab(well->GetTabCount(), AsciiToUTF16(n), closeBox, dragable);
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> out;
    for (unsigned long i = 0; i < well->GetTabCount(); ++i) {
      out.push_back(kivcore::utility::ToStd(kivcore::utility::UTF16to8(kivcore::utility::View(well->GetTabItem(i)->GetName()))));
    }
    return out;
  }
  // A tab's rectangle in the well's coordinates (the well is a root node here).
  RectT<float> TabRect(unsigned long i) const {
    return well->GetTabItem(i)->UI_LocalToGlobalF(well->GetTabItem(i)->UI_GetLocalRectF(false));
  }
  static PointT<float> Centre(const RectT<float>& r) { return {r.x + r.width / 2, r.y + r.height / 2}; }
  PointT<float> InTab(unsigned long i, const RectT<float>& part) const {
    return Centre(RectT<float>(TabRect(i).x + part.x, TabRect(i).y + part.y, part.width, part.height));
  }
  // A press as the toolkit delivers it: aimed at the deepest node under the point, handled by the well.
  bool Press(const PointT<float>& p, int button = ui::MouseEvent::kLeftButton) {
    ui::UI_Node* target = well->UI_FindNodeAt(p);
    const ui::MouseEvent event(ui::MouseEvent::kButtonDown, button, 1, p, p, 0);
    return well->UI_DoMouseEvent(target ? target : well.get(), event);
  }

  controls::TabItemActionCallback callback;
  boost::intrusive_ptr<UI_TabWell> well;
  std::vector<Action> actions;
  std::function<void(TabItemAction, int)> onAction;
};

TEST_F(TabWellTest, TabWidthsFollowTheirNamesInTheTabFont) {
  AddTabs({"iiii", "WWWW", "A much longer panel name"});
  const float narrow = well->GetTabItem(0)->GetTabWidth();
  const float wide = well->GetTabItem(1)->GetTabWidth();
  const float longest = well->GetTabItem(2)->GetTabWidth();
  // Same number of letters, different widths: the names are measured, not counted.
  EXPECT_LT(narrow, wide);
  EXPECT_LT(wide, longest);

  // The measured width is the name's advance in DejaVu Sans, rounded up.
  const std::unique_ptr<skervin::SupplierInterface> supplier(skervin::NewOSSupplier());
  const skervin::FontP font(supplier.get(), controls::UI_TabItem::kFontName, 0, controls::UI_TabItem::kFontSize);
  const float advance = font->MeasureText(AsciiToUTF16("A much longer panel name")).x;
  EXPECT_FLOAT_EQ(well->GetTabItem(2)->GetNameRect().width, std::ceil(advance));

  // Tabs lie side by side from the margin, in order, each as wide as it wants.
  EXPECT_FLOAT_EQ(TabRect(0).x, well->GetTabMargin());
  for (unsigned long i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(TabRect(i).width, well->GetTabItem(i)->GetTabWidth());
  EXPECT_LT(TabRect(0).Right(), TabRect(1).x + 0.01f);
  EXPECT_LT(TabRect(1).Right(), TabRect(2).x + 0.01f);
}

TEST_F(TabWellTest, ButtonsAndRenamingChangeTheWidth) {
  AddTabs({"Panel"}, false);
  const float plain = well->GetTabItem(0)->GetTabWidth();
  EXPECT_TRUE(well->GetTabItem(0)->GetCloseBoxRect().IsEmpty());
  well->SetLockable(0, true);
  const float lockable = well->GetTabItem(0)->GetTabWidth();
  well->SetMultitab(0, true);
  const float both = well->GetTabItem(0)->GetTabWidth();
  EXPECT_LT(plain, lockable);
  EXPECT_LT(lockable, both);
  // Locking draws differently but takes no room.
  well->SetLocked(0, true);
  EXPECT_FLOAT_EQ(well->GetTabItem(0)->GetTabWidth(), both);

  well->UpdateTabName(0, AsciiToUTF16("Panel with a longer name"));
  EXPECT_GT(well->GetTabItem(0)->GetTabWidth(), both);
  EXPECT_FLOAT_EQ(TabRect(0).width, well->GetTabItem(0)->GetTabWidth());

  // The buttons stay inside the tab and clear of the name.
  const auto item = well->GetTabItem(0);
  const RectT<float> own = item->UI_GetLocalRectF(false);
  for (const RectT<float>& b : {item->GetLockRect(), item->GetMultitabRect()}) {
    EXPECT_FALSE(b.IsEmpty());
    EXPECT_GE(b.x, item->GetNameRect().Right());
    EXPECT_LE(b.Right(), own.width);
  }
}

TEST_F(TabWellTest, HeightGrowsByTheScrollbarStripOnlyWhileTabsDoNotFit) {
  EXPECT_EQ(controls::GetTabWellMinHeight(), well->GetTabWellHeight(0));
  const long plain = controls::GetTabWellMinHeight();
  // No tabs never overflow.
  EXPECT_EQ(well->GetTabWellHeight(1), plain);
  EXPECT_EQ(well->GetTabScrollbarHeight(1), 0);

  AddTabs({"Project", "Effects", "Timeline", "Source Monitor"});
  long needed = 0;  // the narrowest width at which the tabs fit
  for (long w = 1; w < 2000; ++w) {
    if (well->GetTabScrollbarHeight(w) == 0) { needed = w; break; }
  }
  ASSERT_GT(needed, 100);
  struct Case { long width; bool overflows; };
  const Case cases[] = {{0, false}, {-5, false}, {needed - 1, true}, {needed, false}, {needed + 300, false}, {40, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    const long strip = well->GetTabScrollbarHeight(c.width);
    EXPECT_EQ(strip > 0, c.overflows);
    EXPECT_EQ(well->GetTabWellHeight(c.width), plain + strip);
  }
  // Without the flyout the tabs have its room too.
  const boost::intrusive_ptr<UI_TabWell> bare(new UI_TabWell(callback, false));
  for (const char* n : {"Project", "Effects", "Timeline", "Source Monitor"}) bare->AddTab(9, AsciiToUTF16(n), true, true);
  EXPECT_EQ(bare->GetTabScrollbarHeight(needed - 1), 0);

  // A longer name can push the same width into overflow.
  well->UpdateTabName(0, AsciiToUTF16("Project: a very long name indeed"));
  EXPECT_GT(well->GetTabScrollbarHeight(needed), 0);
}

TEST_F(TabWellTest, FrontChangeReportsHiddenThenShownAfterTheIndexChanged) {
  AddTabs({"A", "B", "C"});
  well->SetFrontmost(0);
  ASSERT_EQ(actions.size(), 1u);
  EXPECT_EQ(actions[0].action, controls::kTabActionShow);
  EXPECT_EQ(actions[0].index, 0);
  EXPECT_EQ(actions[0].frontDuringCall, 0);

  actions.clear();
  well->SetFrontmost(2);
  ASSERT_EQ(actions.size(), 2u);
  EXPECT_EQ(actions[0].action, controls::kTabActionHide);
  EXPECT_EQ(actions[0].index, 0);
  EXPECT_EQ(actions[1].action, controls::kTabActionShow);
  EXPECT_EQ(actions[1].index, 2);
  // A listener asking during either report already sees the new front tab.
  EXPECT_EQ(actions[0].frontDuringCall, 2);
  EXPECT_EQ(actions[1].frontDuringCall, 2);
  EXPECT_EQ(actions[1].rect, kivcore::geom::RoundRect(TabRect(2), kivcore::geom::kRoundOutward));

  actions.clear();
  well->SetFrontmost(2);  // no change, no report
  EXPECT_TRUE(actions.empty());

  // Past the end means no front tab.
  well->SetFrontmost(7);
  EXPECT_EQ(well->GetFrontmost(), -1);
  EXPECT_FALSE(well->FrontmostIsValid());
  ASSERT_EQ(actions.size(), 1u);
  EXPECT_EQ(actions[0].action, controls::kTabActionHide);
  EXPECT_EQ(actions[0].index, 2);
}

TEST_F(TabWellTest, ListenerThatMovesTheFrontAgainIsNotContradicted) {
  AddTabs({"A", "B", "C"});
  well->SetFrontmost(0);
  actions.clear();
  // Hearing that A is hidden, the listener decides on C instead of B.
  onAction = [this](TabItemAction a, int i) {
    if (a == controls::kTabActionHide && i == 0) well->SetFrontmost(2);
  };
  well->SetFrontmost(1);
  EXPECT_EQ(well->GetFrontmost(), 2);
  // B was never reported shown; the last word is C shown.
  ASSERT_FALSE(actions.empty());
  EXPECT_EQ(actions.back().action, controls::kTabActionShow);
  EXPECT_EQ(actions.back().index, 2);
  for (const Action& a : actions) EXPECT_FALSE(a.action == controls::kTabActionShow && a.index == 1);
}

TEST_F(TabWellTest, FrontStaysOnItsTabWhenTabsAreAddedRemovedAndMoved) {
  AddTabs({"A", "B", "C", "D"});
  well->SetFrontmost(1);  // B
  actions.clear();

  well->AddTab(0, AsciiToUTF16("New"), true, true);
  EXPECT_EQ(well->GetFrontmost(), 2);
  well->AddTab(9, AsciiToUTF16("Last"), true, true);  // past the end appends
  EXPECT_EQ(Names(), (std::vector<std::string>{"New", "A", "B", "C", "D", "Last"}));
  well->RemoveTab(0);
  well->RemoveTab(4);
  EXPECT_EQ(well->GetFrontmost(), 1);
  EXPECT_TRUE(actions.empty()) << "the front tab itself never changed";

  // Removing the front tab reports it hidden and leaves no front tab.
  well->RemoveTab(1);
  EXPECT_EQ(well->GetFrontmost(), -1);
  ASSERT_EQ(actions.size(), 1u);
  EXPECT_EQ(actions[0].action, controls::kTabActionHide);
  EXPECT_EQ(actions[0].index, 1);
  well->RemoveTab(5);  // past the end: nothing
  EXPECT_EQ(Names(), (std::vector<std::string>{"A", "C", "D"}));
}

TEST_F(TabWellTest, MoveTabKeepsTheFrontOnTheSameTab) {
  struct Case { unsigned long from, to; int front, frontAfter; std::vector<std::string> order; };
  const Case cases[] = {
      {1, 3, 1, 3, {"A", "C", "D", "B"}},  // the front tab itself moves
      {3, 0, 3, 0, {"D", "A", "B", "C"}},
      {0, 2, 1, 0, {"B", "C", "A", "D"}},  // a tab moves from before the front to after it
      {3, 0, 1, 2, {"D", "A", "B", "C"}},  // and from after it to before it
      {2, 3, 1, 1, {"A", "B", "D", "C"}},  // both after it
      {1, 1, 1, 1, {"A", "B", "C", "D"}},
      {1, 4, 1, 1, {"A", "B", "C", "D"}},  // out of range: nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << "->" << c.to);
    while (well->GetTabCount()) well->RemoveTab(0);
    AddTabs({"A", "B", "C", "D"});
    well->SetFrontmost(c.front);
    actions.clear();
    well->MoveTab(c.from, c.to);
    EXPECT_EQ(well->GetFrontmost(), c.frontAfter);
    EXPECT_EQ(Names(), c.order);
    EXPECT_TRUE(actions.empty());
    // The tabs are laid out in their new order.
    for (unsigned long i = 1; i < well->GetTabCount(); ++i) EXPECT_LT(TabRect(i - 1).x, TabRect(i).x);
  }
}

TEST_F(TabWellTest, PressesOnTabsAndTheirPartsReportTheirActions) {
  AddTabs({"Drag me", "Buttons"});
  well->AddTab(2, AsciiToUTF16("Fixed"), false, false);
  well->SetLockable(1, true);
  well->SetMultitab(1, true);
  well->SetFrontmost(0);
  actions.clear();
  const auto* buttons = well->GetTabItem(1);
  const auto body = [](const controls::UI_TabItem* item) { return item->GetNameRect(); };

  struct Case { PointT<float> at; int button; TabItemAction action; int index; };
  const Case cases[] = {
      {InTab(0, body(well->GetTabItem(0))), ui::MouseEvent::kLeftButton, controls::kTabActionSelectAndDrag, 0},
      {InTab(2, body(well->GetTabItem(2))), ui::MouseEvent::kLeftButton, controls::kTabActionSelect, 2},
      {InTab(0, well->GetTabItem(0)->GetCloseBoxRect()), ui::MouseEvent::kLeftButton, controls::kTabActionClose, 0},
      {InTab(1, buttons->GetLockRect()), ui::MouseEvent::kLeftButton, controls::kTabActionToggleLock, 1},
      {InTab(1, buttons->GetMultitabRect()), ui::MouseEvent::kLeftButton, controls::kTabActionMultiPane, 1},
      {InTab(1, body(buttons)), ui::MouseEvent::kRightButton, controls::kTabActionContextMenu, 1},
      {InTab(1, buttons->GetCloseBoxRect()), ui::MouseEvent::kRightButton, controls::kTabActionContextMenu, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "action " << c.action << " at " << c.at.x << "," << c.at.y);
    actions.clear();
    EXPECT_TRUE(Press(c.at, c.button));
    ASSERT_EQ(actions.size(), 1u);
    EXPECT_EQ(actions[0].action, c.action);
    EXPECT_EQ(actions[0].index, c.index);
    // The rectangle is the pressed tab's, in global coordinates.
    EXPECT_EQ(actions[0].rect, kivcore::geom::RoundRect(TabRect(c.index), kivcore::geom::kRoundOutward));
  }
  // A press reports; choosing the front tab is the listener's business.
  EXPECT_EQ(well->GetFrontmost(), 0);

  // Between and beyond the tabs nothing is hit.
  actions.clear();
  EXPECT_FALSE(Press({TabRect(2).Right() + 20, TabRect(2).y + 5}));
  EXPECT_FALSE(Press({TabRect(0).x + 5, 1}));
  EXPECT_TRUE(actions.empty());
}

TEST_F(TabWellTest, FlyoutGripDragsTheWellAndItsArrowOpensTheFrontTabsMenu) {
  AddTabs({"A", "B"});
  const controls::UI_TabFlyout* flyout = well->GetFlyout();
  const RectT<float> place = flyout->UI_GetLocalRectF(true);
  EXPECT_FLOAT_EQ(place.Right(), 400);  // at the right end of the well
  const auto at = [&](const RectT<float>& part) { return Centre(RectT<float>(place.x + part.x, place.y + part.y, part.width, part.height)); };

  // Without a front tab there is nothing to drag or to show a menu for.
  EXPECT_TRUE(Press(at(flyout->GetGripperRect())));
  EXPECT_TRUE(actions.empty());

  well->SetFrontmost(1);
  actions.clear();
  EXPECT_TRUE(Press(at(flyout->GetGripperRect())));
  EXPECT_TRUE(Press(at(flyout->GetArrowRect())));
  ASSERT_EQ(actions.size(), 2u);
  EXPECT_EQ(actions[0].action, controls::kTabActionDragFrame);
  EXPECT_EQ(actions[0].index, 1);
  EXPECT_EQ(actions[0].rect, flyout->GetGlobalGripperRect());
  EXPECT_EQ(actions[1].action, controls::kTabActionFlyoutMenu);
  EXPECT_EQ(actions[1].index, 1);
  EXPECT_EQ(well->GetFrontmost(), 1);

  // A well made without its flyout has none to press.
  const boost::intrusive_ptr<UI_TabWell> bare(new UI_TabWell(callback, false));
  bare->UI_SetLocalRectF(RectT<float>(0, 0, 400, 24));
  EXPECT_FALSE(bare->GetFlyout()->UI_IsShown());
}

TEST_F(TabWellTest, ListenerMayDropTheWellWhileItIsBeingPressed) {
  AddTabs({"Only"});
  well->SetFrontmost(0);
  // Closing the last tab can take the whole frame, and the well with it.
  onAction = [this](TabItemAction a, int) {
    if (a == controls::kTabActionClose) well.reset();
  };
  const PointT<float> closeBox = InTab(0, well->GetTabItem(0)->GetCloseBoxRect());
  ui::UI_Node* target = well->UI_FindNodeAt(closeBox);
  UI_TabWell* raw = well.get();  // `well` holds the only reference
  const ui::MouseEvent event(ui::MouseEvent::kButtonDown, ui::MouseEvent::kLeftButton, 1, closeBox, closeBox, 0);
  EXPECT_TRUE(raw->UI_DoMouseEvent(target, event));
  EXPECT_FALSE(well);
}

TEST_F(TabWellTest, OverflowScrollsTheFrontTabIntoView) {
  AddTabs({"Project", "Effects", "Timeline", "Source Monitor", "Program Monitor", "Audio Mixer", "Info"});
  SetWidth(220);
  const RectT<float> area = well->GetTabsContainer()->UI_GetLocalRectF(true);
  ASSERT_GT(well->GetTabScrollbarHeight(220), 0);
  EXPECT_FLOAT_EQ(area.y, float(well->GetTabScrollbarHeight(220)));
  const auto visible = [&](unsigned long i) { return TabRect(i).x >= area.x - 0.01f && TabRect(i).Right() <= area.Right() + 0.01f; };

  for (int front : {6, 3, 0, 5}) {
    SCOPED_TRACE(front);
    well->SetFrontmost(front);
    EXPECT_TRUE(visible(front));
  }
  well->SetFrontmost(0);
  EXPECT_FLOAT_EQ(well->GetScrollOffset(), 0);
  well->SetFrontmost(6);
  EXPECT_GT(well->GetScrollOffset(), 0);
  // Scrolled so far that the last tab ends at the area's right edge, not beyond.
  EXPECT_NEAR(TabRect(6).Right(), area.Right(), 0.01f);

  // Tab 0 is scrolled out to the left: a press at the area's left end finds the tab shown there.
  ASSERT_LT(TabRect(0).Right(), area.x);
  actions.clear();
  EXPECT_TRUE(Press({area.x + 1, area.y + 10}));
  ASSERT_EQ(actions.size(), 1u);
  EXPECT_NE(actions[0].index, 0);
  EXPECT_TRUE(TabRect(actions[0].index).Contains(PointT<float>(area.x + 1, area.y + 10)));

  // A press on the strip scrolls; widening the well until everything fits scrolls back.
  well->SetFrontmost(-1);
  const RectT<float> strip = well->GetScrollbarRect();
  EXPECT_TRUE(Press({strip.x + 1, strip.y + 2}));
  EXPECT_FLOAT_EQ(well->GetScrollOffset(), 0);
  EXPECT_TRUE(Press({strip.Right() - 1, strip.y + 2}));
  EXPECT_GT(well->GetScrollOffset(), 0);
  SetWidth(2000);
  EXPECT_FLOAT_EQ(well->GetScrollOffset(), 0);
  EXPECT_TRUE(well->GetScrollbarRect().IsEmpty());
  EXPECT_FLOAT_EQ(well->GetTabsContainer()->UI_GetLocalRectF(true).y, 0);
}

TEST_F(TabWellTest, MarginMovesTheFirstTab) {
  AddTabs({"A", "B"});
  const float defaultMargin = well->GetTabMargin();
  well->SetTabMargin(40);
  EXPECT_FLOAT_EQ(TabRect(0).x, 40);
  // The margin counts toward overflow.
  const long fits = long(std::ceil(TabRect(1).Right() + well->GetFlyout()->UI_GetLocalRectF(true).width));
  EXPECT_EQ(well->GetTabScrollbarHeight(fits), 0);
  EXPECT_GT(well->GetTabScrollbarHeight(fits - 1), 0);
  well->RestoreDefaultMargin();
  EXPECT_FLOAT_EQ(well->GetTabMargin(), defaultMargin);
  EXPECT_FLOAT_EQ(TabRect(0).x, defaultMargin);
}

// ---- drawing

class TabWellDrawTest : public TabWellTest {
 protected:
  // Draws the well into a bitmap of its own size.
  void Draw() {
    const RectT<long> own = well->UI_GetLocalRect(false);
    surface.SetImpl(skervin::NewBitmapSurface(own.width, own.height));
    skervin::Skervin context(supplier.get(), surface.GetImpl());
    well->UI_Draw(&context);
  }
  skervin::ColorRGBA Pixel(float x, float y) const { return skervin::ReadPixel(surface.GetImpl(), long(x), long(y)); }
  static void ExpectColor(const skervin::ColorRGBA& got, long index) {
    const skervin::ColorRGBA want = ui::GetColor(index);
    EXPECT_NEAR(got.red, want.red, 0.01) << "colour " << index;
    EXPECT_NEAR(got.green, want.green, 0.01) << "colour " << index;
    EXPECT_NEAR(got.blue, want.blue, 0.01) << "colour " << index;
  }

  std::unique_ptr<skervin::SupplierInterface> supplier{skervin::NewOSSupplier()};
  utility::SharedPImpl<skervin::SurfaceInterface> surface;
};

TEST_F(TabWellDrawTest, FrontTabOpensIntoTheOutlineAndBackTabsSitOnIt) {
  AddTabs({"Front", "Back"});
  well->SetFrontmost(0);
  Draw();
  const float s = UI_TabWell::GetFrontmostFocusedStrokeSize();
  const RectT<float> front = TabRect(0);
  const RectT<float> back = TabRect(1);
  const float bottom = float(well->GetTabWellHeight(400));

  ExpectColor(Pixel(front.Right() + 200, 1), 293);                // the well behind the tabs
  ExpectColor(Pixel(front.x + 0.5f, front.y + 8), 284);           // the front tab's outline, unfocused
  ExpectColor(Pixel(front.x + s + 1, front.y + s + 1), 277);      // its inside, the panel's colour
  ExpectColor(Pixel(front.x + s + 1, bottom - 1), 277);           // open at the bottom
  ExpectColor(Pixel(back.x + 2, back.y + 2), 298);                // a back tab
  ExpectColor(Pixel(back.x + 2, bottom - 1), 284);                // which stands on the outline
  ExpectColor(Pixel(back.Right() + 100, bottom - 1), 284);        // the outline runs the well's width

  // The names are drawn: some pixels in the name differ from the tab's fill.
  const auto inked = [&](unsigned long i, long fill) {
    const RectT<float> name = well->GetTabItem(i)->GetNameRect();
    const RectT<float> tab = TabRect(i);
    const skervin::ColorRGBA f = ui::GetColor(fill);
    for (float x = tab.x + name.x; x < tab.x + name.Right(); ++x) {
      for (float y = tab.y; y < tab.Bottom() - s; ++y) {
        if (std::abs(Pixel(x, y).red - f.red) > 0.2f) return true;
      }
    }
    return false;
  };
  EXPECT_TRUE(inked(0, 277));
  EXPECT_TRUE(inked(1, 298));
}

TEST_F(TabWellDrawTest, OutlineTakesTheFocusColourWhileItsHolderHasTheFocus) {
  // The well's holder (a frame) has the focus while its focus leaf lies inside it.
  const boost::intrusive_ptr<ui::UI_Container> holder(new ui::UI_Container());
  const boost::intrusive_ptr<ui::UI_Node> panel(new ui::UI_Node());
  holder->ChildPushBack(well);
  holder->ChildPushBack(panel);
  AddTabs({"Front"});
  well->SetFrontmost(0);
  const RectT<float> front = TabRect(0);
  const float bottom = float(well->GetTabWellHeight(400));

  ui::UI_NodeManager::Get()->SetKeyboardFocus(panel.get());
  Draw();
  ExpectColor(Pixel(front.x + 0.5f, front.y + 8), 290);
  ExpectColor(Pixel(front.Right() + 50, bottom - 1), 290);

  ui::UI_NodeManager::Get()->SetKeyboardFocus(nullptr);
  Draw();
  ExpectColor(Pixel(front.x + 0.5f, front.y + 8), 284);
  ExpectColor(Pixel(front.Right() + 50, bottom - 1), 284);
  holder->DeleteChildren();
  ui::UI_NodeManager::Reset();
}

TEST_F(TabWellDrawTest, ThemeColoursAreReadAtEachPaint) {
  AddTabs({"Front"});
  well->SetFrontmost(0);
  ui::Theme::Get()->SetColor(284, skervin::ColorRGBA(1, 0, 0));
  Draw();
  const RectT<float> front = TabRect(0);
  ExpectColor(Pixel(front.x + 0.5f, front.y + 8), 284);
  EXPECT_NEAR(Pixel(front.x + 0.5f, front.y + 8).red, 1.0f, 0.01);
}

TEST_F(TabWellDrawTest, OverflowDrawsTheScrollbarStripAndClipsTheTabs) {
  AddTabs({"Project", "Effects", "Timeline", "Source Monitor", "Program Monitor"});
  SetWidth(200);
  well->SetFrontmost(4);
  Draw();
  const RectT<float> strip = well->GetScrollbarRect();
  ASSERT_FALSE(strip.IsEmpty());
  ExpectColor(Pixel(strip.x + 1, strip.y + strip.height / 2), 298);  // the track, scrolled to the end
  ExpectColor(Pixel(strip.Right() - 2, strip.y + strip.height / 2), 282);  // the thumb
  // Scrolled back to the start, the tabs run on under the flyout, which they must not paint over.
  well->SetFrontmost(0);
  Draw();
  const RectT<float> flyout = well->GetFlyout()->UI_GetLocalRectF(true);
  ASSERT_GT(TabRect(4).Right(), flyout.Right());
  ExpectColor(Pixel(flyout.x + 1, flyout.y + 8), 293);
}

TEST(TablessDraggerTest, LeftPressReportsADragOfTabZero) {
  std::vector<Action> actions;
  const auto callback = boost::make_shared<controls::TabItemActionFunction>(
      [&](TabItemAction a, int i, const RectT<long>* r) { actions.push_back({a, i, *r, 0}); });
  const boost::intrusive_ptr<controls::UI_TablessDragger> strip(new controls::UI_TablessDragger(callback));
  strip->UI_Show(true);
  strip->UI_SetLocalRectF(RectT<float>(3, 4, 8, 30));
  const PointT<float> p(2, 10);
  EXPECT_FALSE(strip->UI_DoMouseEvent(strip.get(), ui::MouseEvent(ui::MouseEvent::kButtonDown, ui::MouseEvent::kRightButton, 1, p, p, 0)));
  EXPECT_TRUE(actions.empty());
  EXPECT_TRUE(strip->UI_DoMouseEvent(strip.get(), ui::MouseEvent(ui::MouseEvent::kButtonDown, ui::MouseEvent::kLeftButton, 1, p, p, 0)));
  ASSERT_EQ(actions.size(), 1u);
  EXPECT_EQ(actions[0].action, controls::kTabActionSelectAndDrag);
  EXPECT_EQ(actions[0].index, 0);
  EXPECT_EQ(actions[0].rect, RectT<long>(3, 4, 8, 30));
}

}  // namespace
