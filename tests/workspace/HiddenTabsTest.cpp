// Closed panels kept alive as hidden tabs or as records of their state, and reanimated from them.
#include <kivcore/proplist/PropListUtils.h>

#include "workspace/WorkspaceHarness.h"

namespace wstest {
namespace {

class HiddenTabsTest : public WorkspaceFixture {
 protected:
  void SetUp() override {
    WorkspaceFixture::SetUp();
    Register("A");
    Register("B");
    Register("H", Policy{true, false, false});
    mFrame = Main()->CreateRootFrame("A", true, false).get();
  }
  WorkspaceFrame* mFrame = nullptr;
};

TEST_F(HiddenTabsTest, ReanimatingByTypeUsesTheFirstRecordAndItsState) {
  mFrame->AddRemovedTabData("B", "");
  kivcore::proplist::PropList state;
  state.SetValue("State", "from the record");
  UTF8String xml;
  state.OutputAsXMLFragment(xml);
  mFrame->AddRemovedTabData("B", xml);

  mFrame->ReanimateTab(UTF8String("B"));
  ASSERT_EQ(mFrame->GetTabCount(), 2u);
  TestPanel* first = Panel(mFrame, 1);
  EXPECT_EQ(first->loads, 0) << "an empty record loads nothing";
  EXPECT_EQ(mFrame->GetFrontTabPanel(), first);
  EXPECT_TRUE(mFrame->CanReanimateTab(UTF8String("B")));

  mFrame->ReanimateTab(UTF8String("B"));
  ASSERT_EQ(mFrame->GetTabCount(), 3u);
  EXPECT_EQ(Panel(mFrame, 2)->loads, 1);
  EXPECT_EQ(Panel(mFrame, 2)->state, "from the record");
  EXPECT_FALSE(mFrame->CanReanimateTab(UTF8String("B")));

  // A type without a creator keeps its record.
  mFrame->AddRemovedTabData("Gone", "");
  mFrame->ReanimateTab(UTF8String("Gone"));
  EXPECT_TRUE(mFrame->CanReanimateTab(UTF8String("Gone")));
  // A type without a record still gets a fresh panel.
  mFrame->ReanimateTab(UTF8String("A"));
  EXPECT_EQ(mFrame->GetTabCount(), 4u);
}

TEST_F(HiddenTabsTest, ARecordOfAPanelThatSavesNothingIsAnEmptyList) {
  mFrame->AddTab("B");
  boost::intrusive_ptr<TabPanel> panel = mFrame->DetachTabPanel(1);
  mFrame->CacheTabData(panel, false);
  ASSERT_EQ(mFrame->GetRemovedTabs().size(), 1u);
  const TabData& record = mFrame->GetRemovedTabs()[0];
  EXPECT_EQ(record.first, "B");
  kivcore::proplist::PropList read;
  read.SetValue("junk", true);
  kivcore::proplist::utils::ReadPropList(kivcore::utility::View(record.second), read);
  EXPECT_TRUE(read.IsEmpty());
}

TEST_F(HiddenTabsTest, AHiddenPanelComesBackAsTheSameObject) {
  mFrame->AddTab("H");
  boost::intrusive_ptr<TabPanel> h(mFrame->GetTabPanel(1));
  ASSERT_TRUE(mWorkspace->RemoveTab(mFrame, h.get(), true, true));
  EXPECT_TRUE(mFrame->CanReanimateTab(h));
  EXPECT_EQ(h->GetFrame(), nullptr);
  EXPECT_FALSE(mFrame->ReanimateTab(boost::intrusive_ptr<TabPanel>(mFrame->GetTabPanel(0))));

  ASSERT_TRUE(mFrame->ReanimateTab(h));
  EXPECT_EQ(mFrame->GetTabPanel(1), h.get());
  EXPECT_EQ(mFrame->GetFrontTabPanel(), h.get());
  EXPECT_FALSE(mFrame->HasHiddenTabs());
  EXPECT_FALSE(mFrame->ReanimateTab(h));
}

TEST_F(HiddenTabsTest, TabDataComesVisibleRemovedHiddenAndIsAppended) {
  mFrame->AddTab("B");
  Panel(mFrame, 0)->state = "a";
  mFrame->AddTab("H");
  Panel(mFrame, 2)->state = "h";
  ASSERT_TRUE(mWorkspace->RemoveTab(mFrame, 2L, true, true));
  mFrame->AddRemovedTabData("R", "r");

  TabDataList visible{{"x", "y"}}, removed, hidden;
  mFrame->GetLMFrame()->GetTabData(visible, removed, hidden);
  ASSERT_EQ(visible.size(), 3u);
  EXPECT_EQ(visible[0].first, "x") << "appended, not cleared";
  EXPECT_EQ(visible[1].first, "A");
  EXPECT_NE(visible[1].second.find(">a<"), UTF8String::npos);
  EXPECT_EQ(visible[2].first, "B");
  ASSERT_EQ(removed.size(), 1u);
  EXPECT_EQ(removed[0], TabData("R", "r"));
  ASSERT_EQ(hidden.size(), 1u);
  EXPECT_EQ(hidden[0].first, "H");
  EXPECT_NE(hidden[0].second.find(">h<"), UTF8String::npos) << "hidden panels report their state now";
}

TEST_F(HiddenTabsTest, DetachingHiddenTabsKeepsThemAndDestroyingDeletesThem) {
  mFrame->AddTab("H");
  mFrame->AddTab("H");
  ASSERT_TRUE(mWorkspace->RemoveTab(mFrame, 2L, true, true));
  ASSERT_TRUE(mWorkspace->RemoveTab(mFrame, 1L, true, true));
  ASSERT_EQ(mFrame->GetHiddenTabs().size(), 2u);
  EXPECT_EQ(TestPanel::sLive, 3);
  mFrame->DetachHiddenTabs();
  EXPECT_EQ(mFrame->GetHiddenTabs().size(), 2u);
  for (auto it = mFrame->HiddenTabsBegin(); it != mFrame->HiddenTabsEnd(); ++it)
    EXPECT_EQ((*it)->UI_GetParentNode(), nullptr);
  mFrame->DestroyHiddenTabs();
  EXPECT_FALSE(mFrame->HasHiddenTabs());
  EXPECT_EQ(TestPanel::sLive, 1);
}

TEST_F(HiddenTabsTest, AnEmptiedFrameWithRecordsLeavesAPlaceholder) {
  boost::intrusive_ptr<WorkspaceFrame> side = Main()->AddTabbedFrame(mFrame, "B", LayoutManager::kInsertBottom);
  ASSERT_TRUE(mWorkspace->RemoveTab(side.get(), 0L, true, true));
  EXPECT_EQ(Main()->GetFrameCount(), 1u);
  EXPECT_TRUE(Main()->GetLayoutManager()->HasAnyReanimatableFrames());
  EXPECT_EQ(mFrame->GetTabContentRect().height, Main()->UI_GetLocalRect(false).height)
      << "the placeholder takes no room";

  boost::intrusive_ptr<WorkspaceFrame> gone = Main()->AddTabbedFrame(mFrame, "B", LayoutManager::kInsertBottom);
  ASSERT_TRUE(mWorkspace->RemoveTab(gone.get(), 0L, false, true));
  EXPECT_EQ(Main()->GetLayoutManager()->GetFrames().size(), 1u) << "no record: no placeholder";
}


// A creator whose panels take their frame's records over as they are made (a host that reads
// the records itself): reanimation must not use or erase a record that is no longer there.
class RecordTakingCreator : public TestCreator {
 public:
  using TestCreator::TestCreator;
  TabPanel* CreateTabPanel(Workspace* workspace, WorkspaceFrameBase* frame) const override {
    static_cast<WorkspaceFrame*>(frame)->GetRemovedTabs().clear();
    return TestCreator::CreateTabPanel(workspace, frame);
  }
};

TEST_F(HiddenTabsTest, ReanimatingByTypeSurvivesACreatorThatChangesTheRecords) {
  mWorkspace->RegisterTabCreator(new RecordTakingCreator("T", Policy()));
  mFrame->AddRemovedTabData("B", "");
  mFrame->AddRemovedTabData("T", "");
  mFrame->ReanimateTab(UTF8String("T"));
  ASSERT_EQ(mFrame->GetTabCount(), 2u);
  EXPECT_TRUE(mFrame->GetRemovedTabs().empty());
  EXPECT_EQ(Panel(mFrame, 1)->loads, 0);
}

// A host whose focus hook empties the hidden list of the frame that gains focus.
class HiddenClearingWorkspace : public Workspace {
 public:
  bool clear = false;

 private:
  void OnTabPanelGainedFocus(TabPanel* panel) override {
    if (!clear) return;
    if (auto* frame = dynamic_cast<WorkspaceFrame*>(panel->GetFrame())) frame->DestroyHiddenTabs();
  }
};

class HiddenClearingTest : public HiddenTabsTest {
 protected:
  Workspace* MakeWorkspace() override { return new HiddenClearingWorkspace(); }
};

TEST_F(HiddenClearingTest, AHiddenPanelComesBackWhileAHookEmptiesTheHiddenList) {
  mFrame->AddTab("H");
  mFrame->AddTab("H");
  boost::intrusive_ptr<TabPanel> back(mFrame->GetTabPanel(1));
  ASSERT_TRUE(mWorkspace->RemoveTab(mFrame, 2L, true, true));
  ASSERT_TRUE(mWorkspace->RemoveTab(mFrame, 1L, true, true));
  ASSERT_EQ(mFrame->GetHiddenTabs().size(), 2u);
  static_cast<HiddenClearingWorkspace*>(mWorkspace.get())->clear = true;
  ASSERT_TRUE(mFrame->ReanimateTab(back));
  EXPECT_EQ(mFrame->GetFrontTabPanel(), back.get());
  EXPECT_FALSE(mFrame->HasHiddenTabs());
  EXPECT_EQ(TestPanel::sLive, 2) << "the other hidden panel went with the list";
}

}  // namespace
}  // namespace wstest
