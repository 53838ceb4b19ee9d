// The workspace as a host drives it: creators, counters, focus, closing tabs and windows.
#include <kivcore/config/Error.h>
#include <kivui/ui/MouseEvent.h>
#include <kivui/ui/Theme.h>
#include <kivui/ui/UI_NodeManager.h>
#include <kivui/utility/OS_ResourceManager.h>
#include <kivworkspace/config/Module.h>
#include <kivworkspace/workspace/Tracker.h>
#include <win/TestControl.h>

#include "workspace/WorkspaceHarness.h"

namespace wstest {
namespace {

class WorkspaceTest : public WorkspaceFixture {};

TEST_F(WorkspaceTest, PanelIdsCountFromZeroAndStampsFromOne) {
  Workspace fresh(true);
  EXPECT_EQ(fresh.FreshTabTimeStamp(), 1u);
  EXPECT_EQ(fresh.NewUniqueID(), 0u);
  EXPECT_EQ(fresh.NewUniqueID(), 1u);

  Register("A");
  mWorkspace->NewTabInFocused("A");
  mWorkspace->NewTabInFocused("A");
  WorkspaceFrame* root = Main()->GetRootFrame();
  ASSERT_NE(root, nullptr);
  ASSERT_EQ(root->GetTabCount(), 2u);
  EXPECT_EQ(root->GetTabPanel(0)->GetID(), 0u);
  EXPECT_EQ(root->GetTabPanel(1)->GetID(), 1u);
  EXPECT_GE(root->GetTabPanel(0)->GetTimeStamp(), 1u);
  EXPECT_GT(root->GetTabPanel(1)->GetTimeStamp(), root->GetTabPanel(0)->GetTimeStamp());
}

TEST_F(WorkspaceTest, LayoutCounterPairsAndIsNotClamped) {
  struct Case {
    std::vector<bool> calls;
    bool enabled;
  };
  const Case cases[] = {
      {{}, true},
      {{false}, false},
      {{false, true}, true},
      {{false, false, true}, false},
      {{true}, false},  // -1: stays off until a matching false
      {{true, false}, true},
  };
  for (const Case& c : cases) {
    Workspace ws(true);
    for (bool call : c.calls) ws.SetLayoutEnabled(call);
    EXPECT_EQ(ws.GetLayoutEnabled(), c.enabled) << "after " << c.calls.size() << " calls";
  }
}

TEST_F(WorkspaceTest, ScopedLayoutDisableDefersLayoutToTheLastGuard) {
  Register("A");
  mWorkspace->NewTabInFocused("A");
  WorkspaceFrame* root = Main()->GetRootFrame();
  const RectT<long> before = root->GetTabContentRect();
  {
    Workspace::ScopedLayoutDisable outer(mWorkspace.get());
    {
      Workspace::ScopedLayoutDisable inner(mWorkspace.get());
      EXPECT_FALSE(Main()->GetLayoutEnabled());
    }
    win::SetWindowPos(mHostWindow, nullptr, 0, 0, 800, 500, win::SWP_NOZORDER | win::SWP_NOMOVE);
    EXPECT_EQ(root->GetTabContentRect(), before) << "no layout while disabled";
  }
  EXPECT_TRUE(mWorkspace->GetLayoutEnabled());
  EXPECT_NE(root->GetTabContentRect(), before) << "the last guard lays out again";
  EXPECT_EQ(root->GetTabContentRect().width, Main()->UI_GetLocalRect(false).width);
}

TEST_F(WorkspaceTest, DuplicateCreatorKeepsTheFirstAndEveryRegisteredOneIsDeletedOnce) {
  TestCreator* first = Register("A");
  auto* second = new TestCreator("A", Policy{true, false, false});
  mWorkspace->RegisterTabCreator(second);
  Register("B");
  EXPECT_EQ(mWorkspace->FindCreator("A"), first);
  EXPECT_FALSE(mWorkspace->TabTypeHidesWhenClosed("A"));
  EXPECT_FALSE(mWorkspace->TabTypeHidesWhenClosed("Unknown"));
  EXPECT_FALSE(mWorkspace->TabTypeObliteratesWhenClosed("Unknown"));
  EXPECT_FALSE(mWorkspace->TabTypeSavesStateWhenObliterated("Unknown"));
  mWorkspace->DestroyTabPanels();
  mWorkspace.reset();
  EXPECT_EQ(TestCreator::sDeleted, 2) << "A and B, not the refused duplicate";
  delete second;
}

// A panel that asks for its creator while the workspace is going away.
class LookupInDestructorPanel : public TestPanel {
 public:
  using TestPanel::TestPanel;
  ~LookupInDestructorPanel() override { sFound = GetWorkspace()->FindCreator(GetTabType()) != nullptr; }
  static bool sFound;
};
bool LookupInDestructorPanel::sFound = true;

TEST_F(WorkspaceTest, TearDownFindsNoCreatorThatIsAlreadyDeleted) {
  mWorkspace->RegisterTabCreator(new PanelCreator<LookupInDestructorPanel>("L", Policy()));
  mWorkspace->NewTabInFocused("L");
  mWorkspace.reset();  // panels still in their frames
  EXPECT_FALSE(LookupInDestructorPanel::sFound);
}

// A tracker that records what it sees of the windows when it ends.
class ProbeTracker : public Tracker {
 public:
  ProbeTracker(Workspace* workspace, bool* mainAliveAtEnd) : Tracker(workspace, 0x01), mAlive(mainAliveAtEnd) {}
  ~ProbeTracker() override {
    *mAlive = GetMainWindow()->GetLayoutManager() != nullptr && GetMainWindow()->UI_GetParentNode();
  }
  void DoMouseMove(const PointT<long>&, const kivui::ui::KeyboardEvent*) override {}

 private:
  bool* mAlive;
};

class TrackerWorkspace : public Workspace {
 public:
  using Workspace::AcquireTracker;
};

class TrackerWorkspaceTest : public WorkspaceFixture {
 protected:
  Workspace* MakeWorkspace() override { return new TrackerWorkspace(); }
  TrackerWorkspace* ws() { return static_cast<TrackerWorkspace*>(mWorkspace.get()); }
};

TEST_F(TrackerWorkspaceTest, DestroyingTheWorkspaceMidDragEndsTheTrackerWhileWindowsLive) {
  bool alive = false;
  ws()->AcquireTracker(new ProbeTracker(ws(), &alive));
  mWorkspace.reset();
  EXPECT_TRUE(alive);
}

TEST_F(TrackerWorkspaceTest, AcquiringAnotherTrackerDeletesTheOldOneWithoutCancel) {
  bool firstAlive = false, secondAlive = false;
  ws()->AcquireTracker(new ProbeTracker(ws(), &firstAlive));
  win::test::ClearBeepLog();
  ws()->AcquireTracker(new ProbeTracker(ws(), &secondAlive));
  EXPECT_TRUE(firstAlive) << "the old tracker's end work ran";
  EXPECT_TRUE(win::test::GetBeepLog().empty());
  ws()->ReleaseTracker(true);
  EXPECT_EQ(ws()->GetTracker(), nullptr);
  EXPECT_EQ(win::test::GetBeepLog().size(), 1u);
  ws()->ReleaseTracker(true);  // nothing left: no beep, no crash
  EXPECT_EQ(win::test::GetBeepLog().size(), 1u);
}

TEST(WorkspaceWithoutMainWindow, FloatingWindowsTabsAndTrackersRaiseAClearError) {
  ResetProcessState();
  TrackerWorkspace ws;
  auto expectNoMain = [](auto&& call) {
    try {
      call();
      ADD_FAILURE() << "no error raised";
    } catch (const kivcore::config::Error& e) {
      EXPECT_EQ(e.Group(), 102u);
      EXPECT_EQ(e.Code(), 29);
    }
  };
  ws.RegisterTabCreator(new TestCreator("A", Policy()));
  expectNoMain([&] { ws.NewTabInFocused("A"); });
  expectNoMain([&] { ws.NewFrameInFocused("A", LayoutManager::kInsertRight); });
  expectNoMain([&] { ws.AddTopLevelWindow(false, nullptr); });
  expectNoMain([&] { ProbeTracker t(&ws, nullptr); });
  EXPECT_EQ(ws.ChildSize(), 0u);
  ResetProcessState();
}

TEST_F(WorkspaceTest, FocusFollowsSetFocusedTabPanelAndBringsTheTabToFront) {
  Register("A");
  Register("B");
  mWorkspace->NewTabInFocused("A");
  mWorkspace->NewTabInFocused("B");
  WorkspaceFrame* root = Main()->GetRootFrame();
  TabPanel* a = root->GetTabPanel(0);
  TabPanel* b = root->GetTabPanel(1);
  EXPECT_EQ(mWorkspace->GetFocusedTabPanel(), b);
  EXPECT_TRUE(b->IsFrontmost());
  EXPECT_FALSE(a->IsFrontmost());

  const unsigned long stamp = a->GetTimeStamp();
  mWorkspace->SetFocusedTabPanel(a);
  EXPECT_EQ(mWorkspace->GetFocusedTabPanel(), a);
  EXPECT_TRUE(a->IsFocused());
  EXPECT_TRUE(a->IsFrontmost());
  EXPECT_FALSE(b->IsFrontmost());
  EXPECT_GT(a->GetTimeStamp(), stamp);
  EXPECT_EQ(mWorkspace->GetLastTouchedTabPanel(), a);

  mWorkspace->SetFocusedTabPanel(nullptr);
  EXPECT_EQ(mWorkspace->GetFocusedTabPanel(), a);
}

// A host whose focus hook tries to move the focus again.
class ReentrantWorkspace : public Workspace {
 public:
  TabPanel* redirect = nullptr;
  int calls = 0;

 private:
  void OnTabPanelGainedFocus(TabPanel*) override {
    ++calls;
    if (redirect) SetFocusedTabPanel(redirect);
  }
};

class ReentrantFocusTest : public WorkspaceFixture {
 protected:
  Workspace* MakeWorkspace() override { return new ReentrantWorkspace(); }
};

TEST_F(ReentrantFocusTest, SetFocusedTabPanelFromWithinItselfDoesNothing) {
  Register("A");
  Register("B");
  mWorkspace->NewTabInFocused("A");
  mWorkspace->NewTabInFocused("B");
  auto* ws = static_cast<ReentrantWorkspace*>(mWorkspace.get());
  WorkspaceFrame* root = Main()->GetRootFrame();
  ws->redirect = root->GetTabPanel(1);
  mWorkspace->SetFocusedTabPanel(root->GetTabPanel(0));
  EXPECT_EQ(mWorkspace->GetFocusedTabPanel(), root->GetTabPanel(0));
  ws->redirect = nullptr;
  // The guard was released: the next call works again.
  mWorkspace->SetFocusedTabPanel(root->GetTabPanel(1));
  EXPECT_EQ(mWorkspace->GetFocusedTabPanel(), root->GetTabPanel(1));
}

TEST_F(WorkspaceTest, LastTouchedPanelTieRules) {
  Register("A");
  mWorkspace->NewTabInFocused("A");
  TopLevelWindow* floating = Floating(RectT<long>(200, 200, 400, 300));
  floating->CreateRootFrame("A", true, false);
  TabPanel* inMain = Main()->GetRootFrame()->GetFrontTabPanel();
  TabPanel* inFloating = floating->GetRootFrame()->GetFrontTabPanel();

  inMain->SetTimeStamp(7);
  inFloating->SetTimeStamp(7);
  EXPECT_EQ(mWorkspace->GetLastTouchedTabPanel(), inMain) << "the earlier window keeps a tie";
  inFloating->SetTimeStamp(8);
  EXPECT_EQ(mWorkspace->GetLastTouchedTabPanel(), inFloating);
  inMain->SetTimeStamp(0);
  inFloating->SetTimeStamp(0);
  EXPECT_EQ(mWorkspace->GetLastTouchedTabPanel(), nullptr) << "a stamp of 0 never wins";

  // Inside one window the later frame keeps a tie.
  boost::intrusive_ptr<WorkspaceFrame> second =
      Main()->AddTabbedFrame(Main()->GetRootFrame(), "A", LayoutManager::kInsertRight);
  TabPanel* first = Main()->GetFrame(0)->GetFrontTabPanel();
  TabPanel* later = second->GetFrontTabPanel();
  first->SetTimeStamp(5);
  later->SetTimeStamp(5);
  EXPECT_EQ(Main()->GetLastTouchedTabPanel(), later);
}

TEST_F(WorkspaceTest, PanelPressIsConsumedOnlyWhenItMovesTheFocus) {
  Register("A");
  mWorkspace->NewTabInFocused("A");
  mWorkspace->NewTabInFocused("A");
  WorkspaceFrame* root = Main()->GetRootFrame();
  TabPanel* a = root->GetTabPanel(0);
  const kivui::ui::MouseEvent press(kivui::ui::MouseEvent::kButtonDown, kivui::ui::MouseEvent::kLeftButton, 1,
                                    PointT<float>(5, 5), PointT<float>(5, 5), 0);
  const kivui::ui::MouseEvent move(kivui::ui::MouseEvent::kMove, kivui::ui::MouseEvent::kNoButton, 0,
                                   PointT<float>(5, 5), PointT<float>(5, 5), 0);
  EXPECT_FALSE(a->UI_DoMouseEvent(a, move));
  EXPECT_TRUE(a->UI_DoMouseEvent(a, press));
  EXPECT_EQ(mWorkspace->GetFocusedTabPanel(), a);
  EXPECT_FALSE(a->UI_DoMouseEvent(a, press)) << "already focused: the press goes on";

  TestPanel noFocus(mWorkspace.get(), root, "A", false);
  EXPECT_FALSE(noFocus.UI_DoMouseEvent(&noFocus, press));
}

// What became of a closed panel.
enum class Outcome { kRecord, kHidden, kDestroyed };

struct RemoveCase {
  Policy policy;
  bool keep;
  bool applyPolicy;
  Outcome outcome;
  bool obliterating;  // NotifyObliterating heard
};

class ObliterationWorkspace : public Workspace {
 public:
  int obliterating = 0;
  void NotifyObliterating(TabPanel*) override { ++obliterating; }
};

class RemoveTabTest : public WorkspaceFixture, public ::testing::WithParamInterface<RemoveCase> {
 protected:
  Workspace* MakeWorkspace() override { return new ObliterationWorkspace(); }
};

TEST_P(RemoveTabTest, ClosePolicyDecidesWhatRemains) {
  const RemoveCase& c = GetParam();
  Register("Keep");
  Register("P", c.policy);
  mWorkspace->NewTabInFocused("Keep");
  mWorkspace->NewTabInFocused("P");
  WorkspaceFrame* root = Main()->GetRootFrame();
  Panel(root, 1)->state = "saved";
  ASSERT_EQ(TestPanel::sLive, 2);

  EXPECT_TRUE(mWorkspace->RemoveTab(root, 1L, c.keep, c.applyPolicy));
  ASSERT_EQ(Main()->GetRootFrame(), root) << "the frame keeps its other tab";
  EXPECT_EQ(root->GetTabCount(), 1u);
  EXPECT_EQ(static_cast<ObliterationWorkspace*>(mWorkspace.get())->obliterating, c.obliterating ? 1 : 0);
  switch (c.outcome) {
    case Outcome::kRecord:
      ASSERT_EQ(root->GetRemovedTabs().size(), 1u);
      EXPECT_EQ(root->GetRemovedTabs()[0].first, "P");
      EXPECT_NE(root->GetRemovedTabs()[0].second.find("saved"), UTF8String::npos);
      EXPECT_FALSE(root->HasHiddenTabs());
      EXPECT_EQ(TestPanel::sLive, 1);
      break;
    case Outcome::kHidden:
      EXPECT_FALSE(root->HasRemovedTabProxy());
      ASSERT_EQ(root->GetHiddenTabs().size(), 1u);
      EXPECT_EQ(root->GetHiddenTabs().front()->GetFrame(), nullptr);
      EXPECT_EQ(TestPanel::sLive, 2);
      break;
    case Outcome::kDestroyed:
      EXPECT_FALSE(root->HasRemovedTabProxy());
      EXPECT_FALSE(root->HasHiddenTabs());
      EXPECT_EQ(TestPanel::sLive, 1);
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(Policies, RemoveTabTest,
                         ::testing::Values(RemoveCase{{false, false, false}, true, true, Outcome::kRecord, false},
                                           RemoveCase{{false, false, false}, false, true, Outcome::kDestroyed, false},
                                           RemoveCase{{true, false, false}, true, true, Outcome::kHidden, false},
                                           RemoveCase{{true, false, false}, false, false, Outcome::kDestroyed, false},
                                           // Hiding is the creator's, even when the close policy is not applied.
                                           RemoveCase{{true, false, false}, true, false, Outcome::kHidden, false},
                                           RemoveCase{{false, true, false}, true, true, Outcome::kDestroyed, true},
                                           RemoveCase{{false, true, true}, true, true, Outcome::kRecord, true},
                                           // Saving state when obliterated never makes an unasked record.
                                           RemoveCase{{false, true, true}, false, true, Outcome::kDestroyed, true},
                                           RemoveCase{{false, true, false}, true, false, Outcome::kRecord, false},
                                           RemoveCase{{true, true, false}, true, true, Outcome::kDestroyed, true},
                                           RemoveCase{{true, true, true}, true, true, Outcome::kHidden, true}));

TEST_F(WorkspaceTest, RemoveTabChecksTheIndexBeforeReadingThePanel) {
  Register("A");
  mWorkspace->NewTabInFocused("A");
  WorkspaceFrame* root = Main()->GetRootFrame();
  EXPECT_FALSE(mWorkspace->RemoveTab(root, 1L, true, true));
  EXPECT_FALSE(mWorkspace->RemoveTab(root, -1L, true, true));
  EXPECT_FALSE(mWorkspace->RemoveTab(root, static_cast<TabPanel*>(nullptr), true, true));
  EXPECT_EQ(root->GetTabCount(), 1u);
}

TEST_F(WorkspaceTest, ClosingTheLastTabOfAFloatingWindowRemovesItAndFocusesTheMainWindow) {
  Register("A");
  mWorkspace->NewTabInFocused("A");
  TabPanel* mainPanel = Main()->GetRootFrame()->GetFrontTabPanel();
  boost::intrusive_ptr<TopLevelWindow> floating(Floating(RectT<long>(300, 200, 400, 300)));
  floating->CreateRootFrame("A", true, false);
  WorkspaceFrame* frame = floating->GetRootFrame();
  EXPECT_EQ(mWorkspace->GetFocusedTabPanel(), frame->GetFrontTabPanel());

  EXPECT_TRUE(mWorkspace->RemoveTab(frame, 0L, false, true));
  EXPECT_EQ(mWorkspace->ChildSize(), 1u) << "the floating window is gone";
  EXPECT_EQ(floating->UI_GetParentNode(), nullptr);
  EXPECT_EQ(mWorkspace->GetFocusedTabPanel(), mainPanel);
}

TEST_F(WorkspaceTest, RemovingAWindowWhoseTabsCloseItFromWithinRemovesItOnce) {
  Register("O", Policy{false, true, false});
  mWorkspace->NewTabInFocused("O");
  TopLevelWindow* floating = Floating(RectT<long>(300, 200, 400, 300));
  floating->CreateRootFrame("O", true, false);
  ASSERT_EQ(mWorkspace->ChildSize(), 2u);
  // The obliterating panel leaves first, and with it the frame and the window.
  mWorkspace->RemoveWindow(floating, true);
  EXPECT_EQ(mWorkspace->ChildSize(), 1u);
  EXPECT_NE(Main()->GetRootFrame(), nullptr);
}

// Watches the record flag around every window removal.
class FlagWatchingWorkspace : public Workspace {
 public:
  bool ChildRequestRemove(const boost::intrusive_ptr<kivui::ui::UI_Node>& node) override {
    const bool result = Workspace::ChildRequestRemove(node);
    flagAfter.push_back(GetKeepRemovedWindowData());
    return result;
  }
  std::vector<bool> flagAfter;
};

class NestedRemovalTest : public WorkspaceFixture {
 protected:
  Workspace* MakeWorkspace() override { return new FlagWatchingWorkspace(); }
};

TEST_F(NestedRemovalTest, ANestedRemovalGivesTheRecordFlagBackAsItFoundIt) {
  Register("A");
  Register("O", Policy{false, true, false});
  mWorkspace->NewTabInFocused("A");
  TopLevelWindow* floating = Floating(RectT<long>(300, 200, 400, 300));
  floating->CreateRootFrame("O", true, false);
  auto* ws = static_cast<FlagWatchingWorkspace*>(mWorkspace.get());
  // Closing the obliterating panel removes the window from within the outer removal.
  mWorkspace->RemoveWindow(floating, false);
  ASSERT_EQ(ws->flagAfter.size(), 2u);
  EXPECT_FALSE(ws->flagAfter[0]) << "inner removal";
  EXPECT_FALSE(ws->flagAfter[1]) << "the outer removal still does not record";
  EXPECT_EQ(mWorkspace->ChildSize(), 1u);
}

// A host whose focus hook fails.
class ThrowingFocusWorkspace : public Workspace {
 public:
  bool fail = true;

 private:
  void OnTabPanelGainedFocus(TabPanel*) override {
    if (fail) throw std::runtime_error("host failure");
  }
};

class ThrowingFocusTest : public WorkspaceFixture {
 protected:
  Workspace* MakeWorkspace() override { return new ThrowingFocusWorkspace(); }
};

TEST_F(ThrowingFocusTest, AnErrorDuringAFocusChangeDoesNotLeaveTheGuardStuck) {
  auto* ws = static_cast<ThrowingFocusWorkspace*>(mWorkspace.get());
  Register("A");
  ws->fail = false;
  mWorkspace->NewTabInFocused("A");
  mWorkspace->NewTabInFocused("A");
  WorkspaceFrame* root = Main()->GetRootFrame();
  ws->fail = true;
  EXPECT_THROW(mWorkspace->SetFocusedTabPanel(root->GetTabPanel(0)), std::runtime_error);
  ws->fail = false;
  mWorkspace->SetFocusedTabPanel(root->GetTabPanel(1));
  EXPECT_EQ(mWorkspace->GetFocusedTabPanel(), root->GetTabPanel(1));
}

TEST_F(WorkspaceTest, AFrameThatRefusesToCloseLeavesTheWindowWhole) {
  Register("O", Policy{false, true, false});
  Register("Stay");
  mWorkspace->NewTabInFocused("O");
  TopLevelWindow* floating = Floating(RectT<long>(300, 200, 400, 300));
  WorkspaceFrame* frame = floating->CreateRootFrame("O", true, false).get();
  frame->AddTab("Stay");
  Panel(frame, 1)->allowClose = false;

  mWorkspace->RemoveWindow(floating, true);
  EXPECT_EQ(mWorkspace->ChildSize(), 2u);
  EXPECT_EQ(frame->GetTabCount(), 2u) << "nothing was closed before the frames were asked";
}

TEST_F(WorkspaceTest, RemoveWindowLeavesTheMainWindowInPlace) {
  mWorkspace->RemoveWindow(Main(), false);
  EXPECT_NE(Main(), nullptr);
  EXPECT_EQ(mWorkspace->ChildSize(), 1u);
}

TEST_F(WorkspaceTest, ATypeWithoutCreatorLeavesNothingBehind) {
  mWorkspace->RegisterTabCreator(new TestCreator("Nothing", Policy(), true));
  mWorkspace->NewTabInFocused("Unknown");
  mWorkspace->NewTabInFocused("Nothing");
  EXPECT_EQ(Main()->GetFrameCount(), 0u);
  EXPECT_EQ(mWorkspace->NewFrameInFocused("Unknown", LayoutManager::kInsertLeft), nullptr);
  EXPECT_EQ(Main()->CreateRootFrame("Unknown", true, true), nullptr);
  EXPECT_EQ(Main()->GetFrameCount(), 0u);
  EXPECT_EQ(Main()->GetLayoutManager()->GetRoot(), nullptr);

  Main()->SetAcceptsTabs(false);
  mWorkspace->NewTabInFocused("Unknown");
  EXPECT_EQ(mWorkspace->NewFrameInFocused("Unknown", LayoutManager::kInsertLeft), nullptr);
  EXPECT_EQ(mWorkspace->ChildSize(), 1u) << "no empty floating window";

  Register("A");
  mWorkspace->NewTabInFocused("A");
  WorkspaceFrame* root = nullptr;
  ASSERT_EQ(mWorkspace->ChildSize(), 2u);
  root = mWorkspace->GetFocusedTabPanel() ? dynamic_cast<WorkspaceFrame*>(mWorkspace->GetFocusedTabPanel()->GetFrame())
                                          : nullptr;
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(mWorkspace->NewFrameInFocused("Unknown", LayoutManager::kInsertLeft), nullptr);
  EXPECT_EQ(root->GetTopLevelWindow()->GetFrameCount(), 1u);
}

TEST_F(WorkspaceTest, NewTabGoesWhereTheUserWorks) {
  Register("A");
  mWorkspace->NewTabInFocused("A");  // root frame of the main window
  mWorkspace->NewTabInFocused("A");  // into the focused frame
  EXPECT_EQ(Main()->GetFrameCount(), 1u);
  EXPECT_EQ(Main()->GetRootFrame()->GetTabCount(), 2u);

  boost::intrusive_ptr<WorkspaceFrame> beside = mWorkspace->NewFrameInFocused("A", LayoutManager::kInsertRight);
  ASSERT_NE(beside, nullptr);
  EXPECT_EQ(Main()->GetFrameCount(), 2u);
  EXPECT_GT(beside->GetTabContentRect().width, 0);

  // Nothing focused and the main window refuses tabs: a new floating window.
  kivui::ui::UI_NodeManager::Get()->SetKeyboardFocus(nullptr);
  Main()->SetAcceptsTabs(false);
  mWorkspace->NewTabInFocused("A");
  ASSERT_EQ(mWorkspace->ChildSize(), 2u);
  auto* floating = dynamic_cast<TopLevelWindow*>(mWorkspace->ChildGet(1).get());
  ASSERT_NE(floating, nullptr);
  EXPECT_FALSE(floating->IsMain());
  EXPECT_EQ(floating->GetRootFrame()->GetTabCount(), 1u);
}

TEST_F(WorkspaceTest, ImagesComeFromTheToolkitsResourcesAndAreEmptyWithout) {
  kivui::ui::UI_NodeManager::Get()->SetResourceManager(nullptr);
  EXPECT_FALSE(static_cast<bool>(mWorkspace->GetImage(Workspace::kCloseBoxImage)));
  EXPECT_FALSE(static_cast<bool>(mWorkspace->GetImage(Workspace::kDownArrowImage)));

  kivui::ui::UI_NodeManager::Get()->SetResourceManager(
      new kivui::utility::OS_ResourceManager(kivworkspace::GetModuleInstance()));
  const kivui::skervin::FileImageP& closeBox = mWorkspace->GetImage(Workspace::kCloseBoxImage);
  ASSERT_TRUE(static_cast<bool>(closeBox));
  EXPECT_EQ(&mWorkspace->GetImage(Workspace::kCloseBoxImage), &closeBox) << "read once, then cached";
  EXPECT_TRUE(static_cast<bool>(mWorkspace->GetImage(Workspace::kGripperImage)));
  EXPECT_NO_THROW(mWorkspace->GetResourceManager());
}

TEST_F(WorkspaceTest, RemoveTabPanelsClosesEveryPanelAndHidesFloatingWindows) {
  Register("A");
  Register("H", Policy{true, false, false});
  mWorkspace->NewTabInFocused("A");
  TopLevelWindow* floating = Floating(RectT<long>(300, 200, 400, 300));
  floating->CreateRootFrame("H", true, false);
  mWorkspace->RemoveTabPanels();
  EXPECT_EQ(Main()->GetFrameCount(), 0u);
  EXPECT_TRUE(mWorkspace->GetLayoutEnabled());
  for (size_t i = 0; i < mWorkspace->ChildSize(); ++i) {
    auto* w = dynamic_cast<TopLevelWindow*>(mWorkspace->ChildGet(i).get());
    if (w && !w->IsMain()) {
      EXPECT_FALSE(w->UI_IsShown());
    }
  }
  mWorkspace->DestroyTabPanels();
  EXPECT_EQ(TestPanel::sLive, 0);
}

}  // namespace
}  // namespace wstest

namespace wstest {
namespace {

// A host that hears of user resizes and splitter drags.
class ResizeWorkspace : public Workspace {
 public:
  std::vector<std::string> heard;
  void NotifySplitterDragBegin(TopLevelWindow*) override { heard.push_back("drag begin"); }
  void NotifySplitterDragEnd(TopLevelWindow*) override { heard.push_back("drag end"); }
  void NotifyTopLevelUserResizeBegin(TopLevelWindow* w, bool) override {
    heard.push_back(w ? "resize begin" : "resize begin, no window");
  }
  void NotifyTopLevelUserResizeEnd(TopLevelWindow*, bool) override { heard.push_back("resize end"); }
};

class ToolkitCallbackTest : public WorkspaceFixture {
 protected:
  Workspace* MakeWorkspace() override { return new ResizeWorkspace(); }
};

TEST_F(ToolkitCallbackTest, SplitterDragScopeTellsTheHostAndTheToolkit) {
  auto* ws = static_cast<ResizeWorkspace*>(mWorkspace.get());
  {
    Workspace::NotifySplitterDragBeginAndEnd scope(ws, Main());
    EXPECT_EQ(kivui::ui::UI_NodeManager::Get()->GetUserResizingCount(), 1);
  }
  EXPECT_EQ(kivui::ui::UI_NodeManager::Get()->GetUserResizingCount(), 0);
  const std::vector<std::string> expected{"resize begin", "drag begin", "drag end", "resize end"};
  EXPECT_EQ(ws->heard, expected);
}

TEST_F(ToolkitCallbackTest, ThemeChangesRepaintTheWindowsAndStopWithTheWorkspace) {
  Register("A");
  mWorkspace->NewTabInFocused("A");
  kivui::ui::Theme::Get()->NotifyThemeChanged();
  mWorkspace->DestroyTabPanels();
  mWorkspace.reset();
  // The toolkit still holds the functions; they are empty now and call nothing.
  kivui::ui::Theme::Get()->NotifyThemeChanged();
  { kivui::ui::UI_NodeManager::NotifyUserResizing resizing(kivui::ui::UI_NodeManager::Get(), nullptr); }
  SUCCEED();
}

TEST_F(WorkspaceTest, PanelStampsMoveOnlyForShownFrontPanelsInFrames) {
  Register("A");
  mWorkspace->NewTabInFocused("A");
  mWorkspace->NewTabInFocused("A");
  WorkspaceFrame* root = Main()->GetRootFrame();
  TabPanel* behind = root->GetTabPanel(0);
  const unsigned long stamp = behind->GetTimeStamp();
  behind->UI_Show(true);
  EXPECT_EQ(behind->GetTimeStamp(), stamp) << "not the front tab";

  boost::intrusive_ptr<TabPanel> detached = root->DetachTabPanel(0);
  const unsigned long kept = detached->GetTimeStamp();
  detached->Touch();
  EXPECT_EQ(detached->GetTimeStamp(), kept) << "no frame, no touch";
  EXPECT_FALSE(detached->IsFrontmost());

  root->GetTabWell()->SetFrontmost(-1);
  EXPECT_FALSE(root->GetTabPanel(0)->IsFrontmost()) << "no valid front tab";
}

// Counts what the frame is told of lock changes.
class LockablePanel : public TestPanel {
 public:
  using TestPanel::TestPanel;
  bool IsLockable() const override { return true; }
};

TEST_F(WorkspaceTest, SettingTheSameLockTellsNobody) {
  Register("A");
  mWorkspace->NewTabInFocused("A");
  WorkspaceFrame* root = Main()->GetRootFrame();
  boost::intrusive_ptr<TabPanel> panel(new LockablePanel(mWorkspace.get(), root, "A"));
  root->AddTab(panel);
  kivui::controls::UI_TabItem* item = root->GetTabWell()->GetTabItem(1);
  EXPECT_TRUE(item->IsLockable());
  panel->SetLocked(true);
  EXPECT_TRUE(item->IsLocked());
  root->GetTabWell()->SetLocked(1, false);  // the tab well drifts; only a change of the panel resyncs it
  panel->SetLocked(true);
  EXPECT_FALSE(item->IsLocked());
  panel->ToggleLock();
  panel->ToggleLock();
  EXPECT_TRUE(item->IsLocked());
}

}  // namespace
}  // namespace wstest
