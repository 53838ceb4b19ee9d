// The tabbed frame: adding, detaching, ordering and finding tabs.
#include <functional>

#include <win/TestControl.h>

#include "workspace/WorkspaceHarness.h"

namespace wstest {
namespace {

class WorkspaceFrameTest : public WorkspaceFixture {
 protected:
  // One-letter types let a frame's tab order be compared as a short string. O is the only one here
  // that obliterates on close.
  void SetUp() override {
    WorkspaceFixture::SetUp();
    for (const char* type : {"A", "B", "C", "D"}) Register(type);
    Register("O", Policy{false, true, false});
  }
  // A root frame with the tabs in order, the last in front.
  WorkspaceFrame* Frame(std::vector<UTF8String> types) {
    // Reads the first type without checking, so the list must not be empty. The caller gets a
    // plain pointer, and a test that empties the frame and goes on using it has to hold its own
    // reference.
    WorkspaceFrame* frame = Main()->CreateRootFrame(types[0], true, false).get();
    for (size_t i = 1; i < types.size(); ++i) frame->AddTab(types[i]);
    return frame;
  }
  // Joins the type names in tab order without a separator, so tabs A, B and C give "ABC".
  static std::string Tabs(WorkspaceFrame* frame) {
    std::string s;
    for (unsigned long i = 0; i < frame->GetTabCount(); ++i)
      s += kivcore::utility::ToStd(frame->GetTabPanel(i)->GetTabType());
    return s;
  }
};

// The front is kept as an index, not as a tab. Detaching at or before it leaves the number alone,
// and a later tab slides into that place; only when the index would run past the end does it drop
// by one. With front 3 of ABCD, detaching D leaves three tabs and front 2, which is C.
TEST_F(WorkspaceFrameTest, DetachingKeepsTheFrontIndex) {
  struct Case {
    int front;
    unsigned long detach;
    const char* left;
    int newFront;
    const char* frontTab;
  };
  const Case cases[] = {
      {2, 0, "BCD", 2, "D"},                          // before the front: the tab after the old front comes forward
      {2, 2, "ABD", 2, "D"},                          // the front itself: the one that followed it
      {2, 3, "ABC", 2, "C"},                          // after the front: unchanged
      {3, 3, "ABC", 2, "C"},                          // the last, in front: the one before it
      {0, 3, "ABC", 0, "A"}, {-1, 1, "ACD", -1, ""},  // no front stays no front
  };
  for (const Case& c : cases) {
    WorkspaceFrame* frame = Frame({"A", "B", "C", "D"});
    frame->GetTabWell()->SetFrontmost(c.front);
    boost::intrusive_ptr<TabPanel> gone = frame->DetachTabPanel(c.detach);
    ASSERT_NE(gone, nullptr);
    // The detached panel must be cut off from both its frame and its parent node, while the
    // returned reference keeps it alive for these checks.
    EXPECT_EQ(gone->GetFrame(), nullptr);
    EXPECT_EQ(gone->UI_GetParentNode(), nullptr);
    EXPECT_EQ(Tabs(frame), c.left) << "front " << c.front << " detach " << c.detach;
    EXPECT_EQ(frame->GetTabWell()->GetFrontmost(), c.newFront) << "front " << c.front << " detach " << c.detach;
    // Null when the front index is -1, which the next check turns into an empty name.
    TabPanel* front = frame->GetFrontTabPanel();
    EXPECT_EQ(front ? kivcore::utility::ToStd(front->GetTabType()) : "", c.frontTab);
    EXPECT_EQ(frame->GetTabWell()->GetTabCount(), frame->GetTabCount()) << "tab well and container together";
    // Clears the main window so that the next case builds its four tabs from nothing.
    mWorkspace->DestroyTabPanels();
  }
}

TEST_F(WorkspaceFrameTest, DetachingTheOnlyTabLeavesNoFront) {
  WorkspaceFrame* frame = Frame({"A"});
  // Keeps the frame alive for the checks below, whatever detaching its last tab does to the
  // window's hold on it.
  boost::intrusive_ptr<WorkspaceFrame> hold(frame);
  frame->DetachTabPanel(0);
  EXPECT_EQ(frame->GetTabCount(), 0u);
  EXPECT_EQ(frame->GetTabWell()->GetFrontmost(), -1);
  EXPECT_EQ(frame->GetFrontTabPanel(), nullptr);
}

TEST_F(WorkspaceFrameTest, DetachingFromTheFocusedFrameFocusesTheNewFront) {
  WorkspaceFrame* focused = Frame({"A", "B"});
  boost::intrusive_ptr<WorkspaceFrame> other = Main()->AddTabbedFrame(focused, "C", LayoutManager::kInsertRight);
  other->AddTab("D");
  // Adding tabs to the other frame moved the focus there, so it is set back before the detach that
  // depends on it.
  mWorkspace->SetFocusedTabPanel(focused->GetTabPanel(1));
  focused->DetachTabPanel(1);
  EXPECT_EQ(mWorkspace->GetFocusedTabPanel(), focused->GetTabPanel(0));
  // The same step in a frame without focus must leave the focus where it is.
  other->DetachTabPanel(1);
  EXPECT_EQ(mWorkspace->GetFocusedTabPanel(), focused->GetTabPanel(0)) << "the other frame had no focus";
}

TEST_F(WorkspaceFrameTest, InsertingAtTheStartMakesTheNewTabTheFront) {
  WorkspaceFrame* frame = Frame({"A", "B"});
  boost::intrusive_ptr<TabPanel> panel(new TestPanel(mWorkspace.get(), frame, "C"));
  frame->AddTab(panel, 0);
  EXPECT_EQ(Tabs(frame), "CAB");
  EXPECT_EQ(frame->GetFrontTabPanel(), panel.get());
  EXPECT_EQ(mWorkspace->GetFocusedTabPanel(), panel.get());
  // The two rectangles are local to different nodes, so they can be compared only after both are
  // turned into global coordinates.
  EXPECT_EQ(panel->UI_LocalToGlobal(panel->UI_GetLocalRect(false)), frame->UI_LocalToGlobal(frame->GetTabPanelRect()));

  // In an interim window the new tab is not focused.
  boost::intrusive_ptr<TopLevelWindow> interim = mWorkspace->AddTopLevelWindow(true, nullptr);
  boost::intrusive_ptr<WorkspaceFrame> dragged = interim->CreateWorkspaceFrame();
  interim->SetRootFrame(dragged, false);
  boost::intrusive_ptr<TabPanel> quiet(new TestPanel(mWorkspace.get(), dragged.get(), "D"));
  dragged->AddTab(quiet, 0);
  // The tab still becomes the front of its own frame; only the workspace focus stays with the
  // panel in the main window.
  EXPECT_EQ(dragged->GetFrontTabPanel(), quiet.get());
  EXPECT_EQ(mWorkspace->GetFocusedTabPanel(), panel.get());
}

TEST_F(WorkspaceFrameTest, AddingATypeWithoutCreatorChangesNothing) {
  WorkspaceFrame* frame = Frame({"A"});
  // An unregistered type yields null, so callers have to check the result before using the panel.
  EXPECT_EQ(frame->AddTab(UTF8String("Unknown")), nullptr);
  EXPECT_EQ(Tabs(frame), "A");
}

// Panels are told that the frame is closing even if they outlive the call. Of A, O, B, O the two O
// tabs go, and A and B have each heard the notice once.
TEST_F(WorkspaceFrameTest, RemoveAllTabsWithOnlyObliteratingTellsEveryPanelFirst) {
  WorkspaceFrame* frame = Frame({"A", "O", "B", "O"});
  std::vector<TestPanel*> panels;
  // Plain pointers taken before the removal. Afterwards only entries 0 and 2 may be read, because
  // the panels at 1 and 3 have been obliterated.
  for (unsigned long i = 0; i < 4; ++i) panels.push_back(Panel(frame, i));
  frame->RemoveAllTabs(true);
  EXPECT_EQ(Tabs(frame), "AB");
  EXPECT_EQ(panels[0]->frameClosing, 1);
  EXPECT_EQ(panels[2]->frameClosing, 1);
  // Removes the remaining tabs whatever their policy. The frame pointer is not used after this,
  // since the frame leaves its window.
  frame->RemoveAllTabs(false);
  EXPECT_EQ(Main()->GetFrameCount(), 0u) << "the emptied frame left its window";
}

// The source is given one of everything a frame can hand over: two open tabs, a record of a
// removed tab and a cached hidden panel. All three kinds must move, appended after the target's
// own tab, and leave the source empty.
TEST_F(WorkspaceFrameTest, TakingOverAnotherFrameMovesTabsHiddenTabsAndRecords) {
  WorkspaceFrame* target = Frame({"A"});
  boost::intrusive_ptr<WorkspaceFrame> source = Main()->AddTabbedFrame(target, "B", LayoutManager::kInsertRight);
  source->AddTab("C");
  source->AddRemovedTabData("D", "");
  boost::intrusive_ptr<TabPanel> hidden(new TestPanel(mWorkspace.get(), source.get(), "H"));
  // A hidden panel belongs to no frame, so its link is cut before it is put in the cache.
  hidden->SetFrame(nullptr);
  source->CacheTabData(hidden, true);

  target->AddTabs(source.get());
  EXPECT_EQ(Tabs(target), "ABC");
  EXPECT_EQ(source->GetTabCount(), 0u);
  EXPECT_FALSE(source->HasRemovedTabProxy());
  EXPECT_FALSE(source->HasHiddenTabs());
  ASSERT_EQ(target->GetRemovedTabs().size(), 1u);
  EXPECT_EQ(target->GetRemovedTabs()[0].first, "D");
  EXPECT_TRUE(target->CanReanimateTab(hidden));
  // The moved panel must point to its new frame, or later calls through it would reach the emptied
  // one.
  EXPECT_EQ(target->GetTabPanel(2)->GetFrame(), target);
}

TEST_F(WorkspaceFrameTest, MovingATabKeepsTheFrontOnIt) {
  WorkspaceFrame* frame = Frame({"A", "B", "C"});
  frame->BringTabToFront(0UL);
  // The target index counts after the tab has been taken out: ABC without A is BC, and putting A
  // at 2 gives BCA. The front index has to go from 0 to 2 to stay on A.
  frame->MoveTabPanel(0, 2);
  EXPECT_EQ(Tabs(frame), "BCA");
  EXPECT_EQ(frame->GetFrontTabPanel()->GetTabType(), "A");
  EXPECT_EQ(frame->GetTabWell()->GetTabItem(2)->GetName(), u"A");
}

TEST_F(WorkspaceFrameTest, TabRectanglesFollowTheNamesAndHitTestsExcludeFarEdges) {
  Register("AVeryLongPanelName");
  WorkspaceFrame* frame = Frame({"A", "AVeryLongPanelName", "B"});
  const std::vector<RectT<long>> rects = frame->GetTabRects();
  ASSERT_EQ(rects.size(), 3u);
  EXPECT_GT(rects[1].width, rects[0].width + 20) << "widths come from the names";
  EXPECT_GE(rects[0].y, frame->GetTabWellRect().y);
  EXPECT_LE(rects[0].Bottom(), frame->GetTabWellRect().Bottom());

  // A value no tab has, so an index that was never written cannot pass for a match.
  unsigned long index = 99;
  const PointT<long> g = frame->UI_LocalToGlobal(PointT<long>(rects[1].x + 2, rects[1].y + 2));
  ASSERT_TRUE(frame->GetTabIndexFromPos(g, &index));
  EXPECT_EQ(index, 1u);
  // Right() is the first position beyond the tab. The result of the call is not checked because
  // the point may belong to a neighbour; only an answer of 1 would be wrong.
  const PointT<long> rightEdge = frame->UI_LocalToGlobal(PointT<long>(rects[1].Right(), rects[1].y + 2));
  index = 99;
  frame->GetTabIndexFromPos(rightEdge, &index);
  EXPECT_NE(index, 1u) << "a tab's right edge is not in the tab";
  EXPECT_FALSE(frame->GetTabIndexFromPos(frame->UI_LocalToGlobal(PointT<long>(5, frame->GetTabWellRect().Bottom() + 5)),
                                         &index));

  // Insert index against rectangles captured earlier: zero sizes and missing entries never match.
  std::vector<RectT<long>> cached = rects;
  // Entry 0 gets zero width and entry 2 is dropped, leaving a usable rectangle for tab 1 alone.
  // Points over the first and last tabs must then miss with this list, although the last one hits
  // when live rectangles are used.
  cached[0] = RectT<long>(cached[0].x, cached[0].y, 0, cached[0].height);
  cached.pop_back();
  const PointT<long> overFirst = frame->UI_LocalToGlobal(PointT<long>(rects[0].x + 2, rects[0].y + 2));
  const PointT<long> overLast = frame->UI_LocalToGlobal(PointT<long>(rects[2].x + 2, rects[2].y + 2));
  EXPECT_FALSE(frame->GetTabInsertIndexFromPos(overFirst, &index, &cached));
  EXPECT_FALSE(frame->GetTabInsertIndexFromPos(overLast, &index, &cached));
  ASSERT_TRUE(frame->GetTabInsertIndexFromPos(overLast, &index));
  EXPECT_EQ(index, 2u) << "live rectangles without a list";
  ASSERT_TRUE(frame->GetTabInsertIndexFromPos(g, &index, &cached));
  EXPECT_EQ(index, 1u);
}

// Compares the full width with a width of 120 that cannot hold four long names. The narrow case
// needs a scrollbar, which makes the tab well taller and takes that height from the panel below.
TEST_F(WorkspaceFrameTest, NarrowFramesScrollTheirTabsAndGrowTheTabWell) {
  for (const char* name : {"First panel", "Second panel", "Third panel", "Fourth panel"}) Register(name);
  WorkspaceFrame* frame = Frame({"First panel", "Second panel", "Third panel", "Fourth panel"});
  kivui::controls::UI_TabWell* well = frame->GetTabWell();
  const long wide = frame->GetTabWellRect().width;
  // The later comparisons count on the full width having room for all the tabs, so the test stops
  // here if it does not.
  ASSERT_GT(wide, 400);
  EXPECT_EQ(well->GetTabScrollbarHeight(wide), 0);
  EXPECT_GT(well->GetTabScrollbarHeight(120), 0);
  EXPECT_GT(well->GetTabWellHeight(120), well->GetTabWellHeight(0));
  EXPECT_EQ(frame->FrameRectToTabWellRect(RectT<long>(0, 0, 120, 300)).height, well->GetTabWellHeight(120));
  // Both rectangles are 300 high and differ only in width, so any difference in panel height comes
  // from the tab well.
  const RectT<long> narrow = frame->FrameRectToTabPanelRect(RectT<long>(0, 0, 120, 300));
  const RectT<long> roomy = frame->FrameRectToTabPanelRect(RectT<long>(0, 0, wide, 300));
  EXPECT_LT(narrow.height, roomy.height) << "the scrollbar strip comes out of the panel";
}

// One refusal is enough to stop the close, even from a panel that is not the first.
TEST_F(WorkspaceFrameTest, AllowFrameCloseAsksEveryPanel) {
  WorkspaceFrame* frame = Frame({"A", "B"});
  EXPECT_TRUE(frame->AllowFrameClose());
  Panel(frame, 1)->allowClose = false;
  EXPECT_FALSE(frame->AllowFrameClose());
}

TEST_F(WorkspaceFrameTest, PanelNamesAndLocksReachTheTabWell) {
  WorkspaceFrame* frame = Frame({"A", "B"});
  TestPanel* b = Panel(frame, 1);
  b->SetName(u"Renamed");
  EXPECT_EQ(frame->GetTabWell()->GetTabItem(1)->GetName(), u"Renamed");
  b->lockable = true;
  // The field is plain data, so changing it notifies no one and the frame has to be told. The name
  // change above needs no such call.
  frame->TabPanelLockableChanged(*b);
  b->SetLocked(true);
  EXPECT_TRUE(frame->GetTabWell()->GetTabItem(1)->IsLocked());
  b->ToggleLock();
  EXPECT_FALSE(frame->GetTabWell()->GetTabItem(1)->IsLocked());
}

// Works in floating point until the end, then drops the fraction: a left edge of 10 and a width of
// 25 give 22.5, which becomes 22.
win::POINT Centre(const kivui::ui::UI_Node* node, const RectT<float>& local) {
  const RectT<float> g = node->UI_LocalToGlobalF(local);
  return win::POINT{static_cast<win::LONG>(g.x + g.width / 2), static_cast<win::LONG>(g.y + g.height / 2)};
}

TEST_F(WorkspaceFrameTest, ClickingATabBringsItForwardAndItsCloseBoxClosesIt) {
  WorkspaceFrame* frame = Frame({"A", "B", "C"});
  kivui::controls::UI_TabItem* first = frame->GetTabWell()->GetTabItem(0);
  // Goes through injected mouse input and not a direct call, so hit testing, bringing the tab
  // forward, focus and panel visibility are tested together.
  win::test::InjectClick(Centre(first, first->GetNameRect()));
  EXPECT_EQ(frame->GetFrontTabIndex(), 0u);
  EXPECT_EQ(mWorkspace->GetFocusedTabPanel(), frame->GetTabPanel(0));
  EXPECT_TRUE(frame->GetTabPanel(0)->UI_IsShown());
  EXPECT_FALSE(frame->GetTabPanel(2)->UI_IsShown()) << "the old front tab's panel was hidden";

  kivui::controls::UI_TabItem* second = frame->GetTabWell()->GetTabItem(1);
  ASSERT_TRUE(second->HasCloseBox());
  // B is closed while A is in front, so the close box works on its own tab and not on the front
  // one.
  win::test::InjectClick(Centre(second, second->GetCloseBoxRect()));
  EXPECT_EQ(Tabs(frame), "AC");
  ASSERT_EQ(frame->GetRemovedTabs().size(), 1u) << "closed under the type's policy: a record";
  EXPECT_EQ(frame->GetRemovedTabs()[0].first, "B");
}

// The user closes the only tab of a floating window with its close box; nothing but the
// workspace holds the window, so the window and its frame go while their own handlers run.
TEST_F(WorkspaceFrameTest, TheCloseBoxOfAFloatingWindowsLastTabClosesTheWindowUnderEveryPolicy) {
  Register("Hides", Policy{true, false, false});
  for (const char* type : {"A", "O", "Hides"}) {
    TabPanel* mainPanel = Frame({"B"})->GetFrontTabPanel();
    TopLevelWindow* floating = Floating(RectT<long>(1200, 100, 400, 300));
    // Fetched in advance because the window object is gone after the click; from then on only this
    // handle may be used to ask about it.
    const win::HWND platform = floating->GetPlatformWindow(false);
    floating->CreateRootFrame(type, true, false);
    kivui::controls::UI_TabItem* item = floating->GetRootFrame()->GetTabWell()->GetTabItem(0);
    // Makes sure the focus starts in the floating window, so that finding it on the main panel
    // later proves it moved.
    ASSERT_EQ(mWorkspace->GetFocusedTabPanel(), floating->GetRootFrame()->GetFrontTabPanel()) << type;
    win::test::InjectClick(Centre(item, item->GetCloseBoxRect()));
    // The one child left is the main window.
    EXPECT_EQ(mWorkspace->ChildSize(), 1u) << type;
    EXPECT_FALSE(win::IsWindow(platform)) << type;
    EXPECT_EQ(mWorkspace->GetFocusedTabPanel(), mainPanel) << type;
    mWorkspace->DestroyTabPanels();
  }
}

// A panel that closes the other tabs of its frame when it hears that the frame or the window
// is closing.
class CompanionClosingPanel : public TestPanel {
 public:
  using TestPanel::TestPanel;
  // Calls the base first so that the notice is still counted.
  void NotifyFrameIsClosing() override {
    TestPanel::NotifyFrameIsClosing();
    CloseOthers();
  }
  void NotifyTopLevelWindowIsClosing() override {
    TestPanel::NotifyTopLevelWindowIsClosing();
    CloseOthers();
  }

 private:
  void CloseOthers() {
    auto* frame = static_cast<WorkspaceFrame*>(GetFrame());
    // Counts down because each removal shortens the list. Going backwards, a removal shifts only
    // tabs already visited; with three tabs the indices are 2, 1, 0. Testing before the decrement
    // ends the loop at zero without the unsigned index wrapping round.
    for (unsigned long i = frame->GetTabCount(); i-- > 0;) {
      if (frame->GetTabPanel(i) != this) GetWorkspace()->RemoveTab(frame, static_cast<long>(i), false, false);
    }
  }
};

TEST_F(WorkspaceFrameTest, APanelThatClosesOthersWhileHearingOfTheCloseEndsTheCloseCleanly) {
  mWorkspace->RegisterTabCreator(new PanelCreator<CompanionClosingPanel>("Companion", Policy()));
  // The two routes to a close: through the frame, which sends the frame notice, and through the
  // window, which sends the window notice too. Both must cope with the tab list shrinking while
  // they work through it.
  const std::function<void(WorkspaceFrame*)> closes[] = {
      [](WorkspaceFrame* frame) { frame->RemoveAllTabs(false); },
      [this](WorkspaceFrame*) { Main()->RemoveTabPanels(false); },
  };
  for (const auto& close : closes) {
    // Told first, as the last tab, it closes both tabs before it.
    close(Frame({"A", "B", "Companion"}));
    EXPECT_EQ(Main()->GetFrameCount(), 0u);
    // The live count covers the tabs removed by the companion as well as the companion itself, so
    // a leaked panel of either kind shows here.
    EXPECT_EQ(TestPanel::sLive, 0);
  }
}

}  // namespace
}  // namespace wstest
