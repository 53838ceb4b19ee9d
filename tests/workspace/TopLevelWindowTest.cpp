// Windows holding frames: root frames, frames beside others, removal, lookup and reanimation.
#include <win/TestControl.h>

#include "workspace/WorkspaceHarness.h"

namespace wstest {
namespace {

class TopLevelWindowTest : public WorkspaceFixture {
 protected:
  // The base set-up comes first because registering needs the workspace it creates. Type A has the
  // default policy, while H is hidden when closed.
  void SetUp() override {
    WorkspaceFixture::SetUp();
    Register("A");
    Register("H", Policy{true, false, false});
  }
};

TEST_F(TopLevelWindowTest, FloatingWindowWithoutRectangleSitsAtTheDefaultPlace) {
  boost::intrusive_ptr<TopLevelWindow> w = mWorkspace->AddTopLevelWindow(false, nullptr);
  EXPECT_EQ(w->UI_GetGlobalStructureRect(), RectT<long>(100, 100, 640, 480));
  EXPECT_FALSE(w->IsMain());
  // For an owned top-level window GetParent returns the owner, so this checks ownership and not
  // nesting.
  EXPECT_EQ(win::GetParent(w->GetPlatformWindow(false)), mHostWindow) << "owned by the main window";
  EXPECT_EQ(win::GetWindowLongW(w->GetPlatformWindow(false), win::GWL_EXSTYLE) & win::WS_EX_TOOLWINDOW,
            static_cast<win::LONG>(win::WS_EX_TOOLWINDOW));
}

// Walks through the choice in order: no frames gives null, then the first frame while it is shown,
// then the second once the first is hidden. With both hidden the answer is still a frame, not
// null.
TEST_F(TopLevelWindowTest, RootFrameIsTheFirstShownFrameElseTheLast) {
  EXPECT_EQ(Main()->GetRootFrame(), nullptr);
  boost::intrusive_ptr<WorkspaceFrame> first = Main()->CreateRootFrame("A", true, false);
  boost::intrusive_ptr<WorkspaceFrame> second = Main()->AddTabbedFrame(first.get(), "A", LayoutManager::kInsertRight);
  EXPECT_EQ(Main()->GetRootFrame(), first.get());
  EXPECT_EQ(Main()->GetFrameCount(), 2u);
  EXPECT_EQ(Main()->GetFrame(1), second.get());
  // An index equal to the count is answered with null, so callers may probe past the end.
  EXPECT_EQ(Main()->GetFrame(2), nullptr);
  first->ShowFrame(false);
  EXPECT_EQ(Main()->GetRootFrame(), second.get());
  second->ShowFrame(false);
  EXPECT_EQ(Main()->GetRootFrame(), second.get()) << "all hidden: the last";
}

// The left frame starts at 0, its right edge is the right frame's x, and that frame ends at the
// client width. Together these rule out both gaps and overlaps.
TEST_F(TopLevelWindowTest, FramesBesideEachOtherTileTheWindow) {
  boost::intrusive_ptr<WorkspaceFrame> left = Main()->CreateRootFrame("A", true, false);
  boost::intrusive_ptr<WorkspaceFrame> right = Main()->AddTabbedFrame(left.get(), "A", LayoutManager::kInsertRight);
  const RectT<long> client = Main()->UI_GetLocalRect(false);
  const RectT<long> l = left->GetFrameLocalRect();
  const RectT<long> r = right->GetFrameLocalRect();
  EXPECT_EQ(l.x, 0);
  EXPECT_EQ(l.Right(), r.x);
  EXPECT_EQ(r.Right(), client.width);
  EXPECT_EQ(l.height, client.height);
  // The layout manager's own frame object must lead back to the workspace frame that wraps it.
  EXPECT_EQ(Main()->GetFrameFromLMFrame(right->GetLMFrame()), right.get());
}

// Right and bottom are exclusive, so the last pixel column is Right() - 1. With a ring of one
// pixel left out, x + 1 and Right() - 2 hit while x and Right() - 1 miss. The offset of 5 keeps
// the other coordinate well inside, so each miss comes from one edge only.
TEST_F(TopLevelWindowTest, FrameFromPosSkipsTheOutermostPixelRing) {
  boost::intrusive_ptr<WorkspaceFrame> frame = Main()->CreateRootFrame("A", true, false);
  const RectT<long> g = frame->UI_LocalToGlobal(frame->GetFrameRect());
  EXPECT_EQ(Main()->GetFrameFromPos(PointT<long>(g.x + 1, g.y + 1)), frame.get());
  EXPECT_EQ(Main()->GetFrameFromPos(PointT<long>(g.Right() - 2, g.Bottom() - 2)), frame.get());
  EXPECT_EQ(Main()->GetFrameFromPos(PointT<long>(g.x, g.y + 5)), nullptr);
  EXPECT_EQ(Main()->GetFrameFromPos(PointT<long>(g.Right() - 1, g.y + 5)), nullptr);
  EXPECT_EQ(Main()->GetFrameFromPos(PointT<long>(g.x + 5, g.Bottom() - 1)), nullptr);
}

// Frames are kept in the order first, second, third, and focus goes to the one before the removed
// frame. Removing the third focuses the second; removing the first has no predecessor and must not
// fall forward to the second.
TEST_F(TopLevelWindowTest, RemovingTheFocusedFrameFocusesThePrecedingOne) {
  boost::intrusive_ptr<WorkspaceFrame> first = Main()->CreateRootFrame("A", true, false);
  boost::intrusive_ptr<WorkspaceFrame> second = Main()->AddTabbedFrame(first.get(), "A", LayoutManager::kInsertRight);
  boost::intrusive_ptr<WorkspaceFrame> third = Main()->AddTabbedFrame(second.get(), "A", LayoutManager::kInsertBottom);
  EXPECT_EQ(mWorkspace->GetFocusedTabPanel(), third->GetFrontTabPanel());
  Main()->RemoveFrame(third, false);
  EXPECT_EQ(mWorkspace->GetFocusedTabPanel(), second->GetFrontTabPanel());
  EXPECT_EQ(Main()->GetFrameCount(), 2u);

  // Focus now sits on the second frame, so it is moved to the first to make that the focused frame
  // being removed.
  mWorkspace->SetFocusedTabPanel(first->GetFrontTabPanel());
  Main()->RemoveFrame(first, false);
  EXPECT_EQ(Main()->GetFrameCount(), 1u);
  EXPECT_NE(mWorkspace->GetFocusedTabPanel(), second->GetFrontTabPanel()) << "no frame before the first";
}

// The frame holds A, O, A and only O obliterates, so the two A tabs stay. The surviving panel has
// still been told once that its window and once that its frame is closing: a notice does not mean
// the panel will go.
TEST_F(TopLevelWindowTest, RemoveTabPanelsWithOnlyObliteratingKeepsTheOthers) {
  Register("O", Policy{false, true, false});
  boost::intrusive_ptr<WorkspaceFrame> frame = Main()->CreateRootFrame("A", true, false);
  frame->AddTab("O");
  frame->AddTab("A");
  Main()->RemoveTabPanels(true);
  ASSERT_EQ(frame->GetTabCount(), 2u);
  EXPECT_EQ(frame->GetTabPanel(0)->GetTabType(), "A");
  EXPECT_EQ(frame->GetTabPanel(1)->GetTabType(), "A");
  EXPECT_EQ(Panel(frame.get(), 0)->windowClosing, 1);
  EXPECT_EQ(Panel(frame.get(), 0)->frameClosing, 1);
}

TEST_F(TopLevelWindowTest, ReanimatingByTypeFromAPlaceholderMakesANewFrameWithTheSavedState) {
  TestCreator* creator = Register("S");
  // Differs from the later "edited", so the final state check can tell a reloaded panel from one
  // freshly made by the creator.
  creator->initialState = "first";
  boost::intrusive_ptr<WorkspaceFrame> root = Main()->CreateRootFrame("A", true, false);
  boost::intrusive_ptr<WorkspaceFrame> side = Main()->AddTabbedFrame(root.get(), "S", LayoutManager::kInsertRight);
  Panel(side.get(), 0)->state = "edited";
  // Type S neither hides nor obliterates, so closing its only tab takes the frame out of the
  // window but leaves a record from which the type can be brought back.
  EXPECT_TRUE(mWorkspace->RemoveTab(side.get(), 0L, true, true));
  EXPECT_EQ(Main()->GetFrameCount(), 1u);
  EXPECT_TRUE(Main()->CanReanimateFrame("S"));
  EXPECT_FALSE(Main()->CanReanimateFrame("A"));
  EXPECT_TRUE(Main()->HasReanimatableFrames());

  ASSERT_TRUE(Main()->ReanimateFrame("S"));
  ASSERT_EQ(Main()->GetFrameCount(), 2u);
  WorkspaceFrame* back = Main()->GetFrame(1);
  ASSERT_EQ(back->GetTabCount(), 1u);
  EXPECT_EQ(Panel(back, 0)->state, "edited");
  EXPECT_FALSE(back->HasRemovedTabProxy());
  // A positive width shows that the new frame has been laid out, not merely added to the list.
  EXPECT_GT(back->GetTabContentRect().width, 0);
  // The first call used up the record, so there is nothing left to bring back.
  EXPECT_FALSE(Main()->ReanimateFrame("S"));
}

// Unlike the route by type, nothing is rebuilt here. The closed panel stays alive in a hidden
// frame, and reanimation must return the same panel object in the same frame object and empty the
// hidden list.
TEST_F(TopLevelWindowTest, ReanimatingAHiddenPanelBringsItsFrameBack) {
  boost::intrusive_ptr<WorkspaceFrame> root = Main()->CreateRootFrame("A", true, false);
  boost::intrusive_ptr<WorkspaceFrame> side = Main()->AddTabbedFrame(root.get(), "H", LayoutManager::kInsertRight);
  // Holds the panel across the close, both to name it in the calls below and to compare identity
  // afterwards.
  boost::intrusive_ptr<TabPanel> hidden(side->GetTabPanel(0));
  EXPECT_TRUE(mWorkspace->RemoveTab(side.get(), 0L, true, true));
  EXPECT_EQ(Main()->GetFrameCount(), 1u);
  EXPECT_NE(Main()->HiddenFramesBegin(), Main()->HiddenFramesEnd());
  EXPECT_TRUE(Main()->CanReanimateFrame(hidden));

  ASSERT_TRUE(Main()->ReanimateFrame(hidden));
  EXPECT_EQ(Main()->GetFrameCount(), 2u);
  EXPECT_EQ(side->GetTabPanel(0), hidden.get());
  EXPECT_EQ(hidden->GetFrame(), side.get());
  EXPECT_EQ(Main()->HiddenFramesBegin(), Main()->HiddenFramesEnd());
  EXPECT_FALSE(Main()->ReanimateFrame(hidden));
}

// The last argument of CreateRootFrame asks for the window to be fitted to its panel. Without snap
// sizes there is nothing to fit to, so the window keeps its size.
TEST_F(TopLevelWindowTest, RootFrameSizedToItsPanel) {
  boost::intrusive_ptr<TopLevelWindow> plain(Floating(RectT<long>(50, 60, 500, 400)));
  const RectT<long> before = plain->UI_GetGlobalStructureRect();
  plain->CreateRootFrame("A", true, true);
  EXPECT_EQ(plain->UI_GetGlobalStructureRect(), before) << "no snap sizes: size unchanged";

  TestCreator* sized = Register("Sized");
  // Set before the frame is created, because the creator copies its snap sizes into a panel only
  // when it makes one.
  sized->snapSizes = {PointT<long>(300, 200)};
  boost::intrusive_ptr<TopLevelWindow> w(Floating(RectT<long>(50, 60, 500, 400)));
  WorkspaceFrame* frame = w->CreateRootFrame("Sized", true, true).get();
  // The snap size applies to the panel's own area, so it is measured there and not on the window.
  const RectT<long> panel = frame->GetFrontTabPanel()->UI_GetLocalRect(false);
  EXPECT_EQ(panel.width, 300);
  EXPECT_EQ(panel.height, 200);
}

// Shift flips the answer without touching the setting: on reads as off, and after the setting is
// turned off it reads as on. With the key released the stored value, off, shows again.
TEST_F(TopLevelWindowTest, ModifierInvertsSnappingForTheQueryOnly) {
  EXPECT_TRUE(Main()->GetSplitterSnappingEnabled());
  win::test::SetModifiers(win::test::kShift);
  EXPECT_FALSE(Main()->GetSplitterSnappingEnabled());
  mWorkspace->SetSplitterSnappingEnabled(false);
  EXPECT_TRUE(Main()->GetSplitterSnappingEnabled());
  win::test::SetModifiers(0);
  EXPECT_FALSE(Main()->GetSplitterSnappingEnabled());
  EXPECT_EQ(Main()->GetTabMinWidth(), 35);
}

}  // namespace
}  // namespace wstest
