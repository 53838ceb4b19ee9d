/*
 * Exercises the edits of the layout tree through the manager: adding, removing and bringing back
 * frames, maximising, rotating splitters and swapping the whole tree. Frames sit in the leaves,
 * splitters divide the space, and a sentinel splitter above the root holds the tree in its left or
 * top slot. A removed frame can leave a placeholder that keeps its slot. The tests read the
 * resulting rectangles from fake hosts, compare parent and child links, and use the global element
 * count to see which nodes were freed. Where a test sets a host's shown flag by hand, it plays the
 * window's part.
 */
#include <gtest/gtest.h>

#include <kivworkspace/workspace/FrameDataProxy.h>
#include <kivworkspace/workspace/ScopedSuspendRedraws.h>
#include <kivworkspace/workspace/ScopedUserAdjustingSplitter.h>
#include <kivworkspace/workspace/Splitter.h>

#include "layout/FakeHosts.h"
#include "layout/TreeBuilder.h"

using namespace layouttest;
using kivworkspace::workspace::FrameDataProxy;
using kivworkspace::workspace::LayoutManagerElement;
using kivworkspace::workspace::ScopedSuspendRedraws;
using kivworkspace::workspace::ScopedUserAdjustingSplitter;
using kivworkspace::workspace::TabData;

namespace {

const RectT<long> kWindow(0, 0, 800, 600);

// rig comes first because the two references bind to its members. Trio's references stay valid
// while frames are added, since Rig keeps its frames in a std::list.
struct EditFixture : ::testing::Test {
  Rig rig;
  FakeWindow& window = rig.window;
  LayoutManager& manager = rig.manager;

  // A root frame laid out in the window.
  TestFrame& Root() {
    TestFrame& f = rig.Add();
    manager.SetRootFrame(&f.frame, kWindow);
    return f;
  }
  struct Trio {
    TestFrame& a;
    TestFrame& b;
    TestFrame& c;
  };
  // a on the left half, b above c on the right half.
  Trio LeftAndStack() {
    TestFrame& a = Root();
    TestFrame& b = rig.Add();
    TestFrame& c = rig.Add();
    manager.AddFrame(&a.frame, LayoutManager::kInsertRight, &b.frame);
    // This halves b's slot, not the window: a gets (0, 0, 400, 600), b (400, 0, 400, 300) and c
    // (400, 300, 400, 300).
    manager.AddFrame(&b.frame, LayoutManager::kInsertBottom, &c.frame);
    return {a, b, c};
  }
  // Null for a frame that is in no tree. The answer is good only until the next edit that moves
  // the frame or collapses its splitter.
  Splitter* ParentOf(TestFrame& f) { return dynamic_cast<Splitter*>(f.frame.GetParent()); }
};

}  // namespace

TEST_F(EditFixture, SetRootFrameInstallsTheFirstFrameAndLaysOut) {
  TestFrame& f = rig.Add();
  // Cleared so that the later check proves that SetRootFrame sets the manager.
  f.frame.SetLayoutManager(nullptr);
  manager.SetRootFrame(&f.frame, kWindow);
  EXPECT_EQ(manager.GetRoot(), &f.frame);
  EXPECT_EQ(f.frame.GetParent(), manager.GetRootSplitter());
  EXPECT_EQ(f.frame.GetLayoutManager(), &manager);
  EXPECT_EQ(f.Rect(), kWindow);
  manager.AssertStructureOK();
}

TEST_F(EditFixture, SetRootFrameDoesNothingWhileTheTreeShowsAFrame) {
  TestFrame& first = Root();
  TestFrame& second = rig.Add();
  manager.SetRootFrame(&second.frame, RectT<long>(0, 0, 100, 100));
  EXPECT_EQ(manager.GetRoot(), &first.frame);
  EXPECT_EQ(second.frame.GetParent(), nullptr);
  EXPECT_EQ(manager.GetContainingRect(), kWindow);
  // One placement comes from Root() and none from the refused call.
  EXPECT_EQ(first.host.placements, 1);
}

TEST_F(EditFixture, SetRootFrameAfterThePlaceholderOfTheOnlyFrame) {
  TestFrame& old = Root();
  manager.RemoveFrame(&old.frame, true, true);
  old.host.shown = false;
  TestFrame& fresh = rig.Add();
  manager.SetRootFrame(&fresh.frame, kWindow);
  auto* s = dynamic_cast<Splitter*>(manager.GetRoot());
  ASSERT_NE(s, nullptr);
  // The placeholder keeps a slot below the new frame but takes no space, so the new frame still
  // fills the window.
  EXPECT_FALSE(s->IsVertical());
  EXPECT_EQ(s->GetLeftOrTop(), &fresh.frame);
  EXPECT_EQ(s->GetRightOrBottom(), manager.FindFrameForReanimation(&old.frame));
  EXPECT_EQ(fresh.Rect(), kWindow);
  manager.AssertStructureOK();
}

// Placeholders made while layout is disabled leave the sentinel's side flag saying "visible";
// the new root must still enter the tree.
TEST_F(EditFixture, SetRootFrameDecidesFromTheTreeNotFromAStaleFlag) {
  TestFrame& a = Root();
  TestFrame& b = rig.Add();
  manager.AddFrame(&a.frame, LayoutManager::kInsertRight, &b.frame);
  window.layoutEnabled = false;
  manager.RemoveFrame(&a.frame, true, true);
  manager.RemoveFrame(&b.frame, true, true);
  a.host.shown = b.host.shown = false;
  window.layoutEnabled = true;
  // Makes sure that the stale flag really exists; without this the test could pass without
  // reaching the case it is about.
  ASSERT_TRUE(manager.GetRootSplitter()->GetLeftOrTopVisibleFlag());

  TestFrame& fresh = rig.Add();
  manager.SetRootFrame(&fresh.frame, kWindow);
  EXPECT_NE(fresh.frame.GetParent(), nullptr);
  EXPECT_EQ(manager.GetFrames(), std::vector<Frame*>{&fresh.frame});
  EXPECT_EQ(fresh.Rect(), kWindow);
  manager.AssertStructureOK();
}

TEST_F(EditFixture, AddFrameOnEachSide) {
  struct Case {
    LayoutManager::InsertionType side;
    bool vertical;
    bool newFirst;
    RectT<long> newRect;
  };
  const Case cases[] = {
      {LayoutManager::kInsertTop, false, true, {0, 0, 800, 300}},
      {LayoutManager::kInsertLeft, true, true, {0, 0, 400, 600}},
      {LayoutManager::kInsertBottom, false, false, {0, 300, 800, 300}},
      {LayoutManager::kInsertRight, true, false, {400, 0, 400, 600}},
  };
  // With a single frame, splitting beside that frame and beside the whole tree give the same
  // result, so one table serves both.
  for (bool relativeToNull : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << "side " << c.side << (relativeToNull ? " beside the tree" : ""));
      // A rig of its own for each case, because the fixture's tree would carry over from one case
      // to the next.
      Rig r;
      TestFrame& root = r.Add();
      r.manager.SetRootFrame(&root.frame, kWindow);
      TestFrame& added = r.Add();
      added.frame.SetLayoutManager(nullptr);
      r.manager.AddFrame(relativeToNull ? nullptr : &root.frame, c.side, &added.frame);
      auto* s = dynamic_cast<Splitter*>(r.manager.GetRoot());
      ASSERT_NE(s, nullptr);
      EXPECT_EQ(s->IsVertical(), c.vertical);
      EXPECT_EQ(s->GetLeftOrTop(), c.newFirst ? &added.frame : &root.frame);
      EXPECT_EQ(added.frame.GetLayoutManager(), &r.manager);
      EXPECT_EQ(added.Rect(), c.newRect);
      r.manager.AssertStructureOK();
    }
  }
}

TEST_F(EditFixture, AddFrameBesideANestedFrameTakesItsSlot) {
  TestFrame& f = Root();
  TestFrame& g = rig.Add();
  TestFrame& n = rig.Add();
  manager.AddFrame(&f.frame, LayoutManager::kInsertBottom, &g.frame);
  Splitter* outer = ParentOf(f);
  // f's slot of 800 by 300 is cut into two of 400 by 300; the outer splitter only gets a new
  // child, and g keeps its place.
  manager.AddFrame(&f.frame, LayoutManager::kInsertRight, &n.frame);
  Splitter* inner = ParentOf(f);
  ASSERT_NE(inner, outer);
  EXPECT_TRUE(inner->IsVertical());
  EXPECT_EQ(inner->GetLeftOrTop(), &f.frame);
  EXPECT_EQ(inner->GetRightOrBottom(), &n.frame);
  EXPECT_EQ(inner->GetParent(), outer);
  EXPECT_EQ(outer->GetLeftOrTop(), inner);
  EXPECT_EQ(f.Rect(), RectT<long>(0, 0, 400, 300));
  EXPECT_EQ(n.Rect(), RectT<long>(400, 0, 400, 300));
  EXPECT_EQ(g.Rect(), RectT<long>(0, 300, 800, 300));
  manager.AssertStructureOK();
}

// Beside the whole tree of an empty window there is nothing to split: the frame becomes the root.
TEST_F(EditFixture, AddFrameToAnEmptyTreeMakesTheRoot) {
  manager.SetContainingRect(kWindow);
  TestFrame& f = rig.Add();
  manager.AddFrame(nullptr, LayoutManager::kInsertLeft, &f.frame);
  EXPECT_EQ(manager.GetRoot(), &f.frame);
  EXPECT_EQ(f.Rect(), kWindow);
  manager.AssertStructureOK();

  // A relative frame that is in no tree counts as the whole tree.
  TestFrame& outside = rig.Add();
  TestFrame& g = rig.Add();
  // The whole tree is f alone here, so g gets the right half of the window, and the outside frame
  // stays without a parent.
  manager.AddFrame(&outside.frame, LayoutManager::kInsertRight, &g.frame);
  EXPECT_EQ(g.Rect(), RectT<long>(400, 0, 400, 600));
  EXPECT_EQ(outside.frame.GetParent(), nullptr);
  manager.AssertStructureOK();
}

TEST_F(EditFixture, CollapseMovesTheSiblingSplitterUpAndFreesTheOldOne) {
  auto [f, g, k] = LeftAndStack();
  Splitter* sibling = ParentOf(g);
  const long nodes = LayoutManagerElement::GetInstanceCount();

  manager.RemoveFrame(&f.frame, false, false);
  // One node fewer: the splitter above f goes, its sibling is reused in its place, and the frames
  // belong to the rig.
  EXPECT_EQ(LayoutManagerElement::GetInstanceCount(), nodes - 1);
  EXPECT_EQ(manager.GetRoot(), sibling);
  EXPECT_EQ(sibling->GetParent(), manager.GetRootSplitter());
  EXPECT_EQ(sibling->GetLeftOrTop(), &g.frame);
  EXPECT_EQ(sibling->GetRightOrBottom(), &k.frame);
  // The removed frame no longer names the deleted splitter.
  EXPECT_EQ(f.frame.GetParent(), nullptr);
  EXPECT_EQ(g.Rect(), RectT<long>(0, 0, 800, 300));
  EXPECT_EQ(k.Rect(), RectT<long>(0, 300, 800, 300));
  manager.AssertStructureOK();

  // The last frame leaves an empty slot and the sentinel stays.
  manager.RemoveFrame(&g.frame, false, false);
  manager.RemoveFrame(&k.frame, false, false);
  EXPECT_EQ(manager.GetRoot(), nullptr);
  EXPECT_EQ(k.frame.GetParent(), nullptr);
  manager.AssertStructureOK();
}

TEST_F(EditFixture, PlaceholdersRememberTheFrameAndBringItBack) {
  TestFrame& f = Root();
  TestFrame& g = rig.Add();
  manager.AddFrame(&f.frame, LayoutManager::kInsertRight, &g.frame);
  // One entry per list, so that the assertions can tell which list a tab came from.
  g.host.visible = {{"Browser", "<v/>"}};
  g.host.removed = {{"Log", "<r/>"}};
  g.host.hidden = {{"Search", "<h/>"}};
  Splitter* parent = ParentOf(g);

  manager.RemoveFrame(&g.frame, true, true);
  g.host.shown = false;
  FrameDataProxy* tied = manager.FindFrameForReanimation(&g.frame);
  ASSERT_NE(tied, nullptr);
  EXPECT_EQ(parent->GetRightOrBottom(), tied);
  EXPECT_FALSE(parent->IsRightOrBottomSubtreeVisible());
  // While the placeholder is tied, it stores the removed tabs alone; the hidden tab shows up only
  // in GetTabData, after the stored ones.
  EXPECT_EQ(tied->GetStoredTabData(), (std::vector<TabData>{{"Log", "<r/>"}}));
  EXPECT_EQ(tied->GetTabData(), (std::vector<TabData>{{"Log", "<r/>"}, {"Search", "<h/>"}}));
  EXPECT_EQ(manager.FindFrameForReanimation(kivcore::UTF8String("Log")), tied);
  // The tied frame's live panels are not stored in the placeholder.
  EXPECT_EQ(manager.FindFrameForReanimation(kivcore::UTF8String("Browser")), nullptr);
  EXPECT_EQ(f.Rect(), kWindow);
  manager.AssertStructureOK();

  const long nodes = LayoutManagerElement::GetInstanceCount();
  g.host.shown = true;
  manager.ReanimateFrame(tied, &g.frame);
  // The node that went is the placeholder, so tied dangles from here on and must not be used.
  EXPECT_EQ(LayoutManagerElement::GetInstanceCount(), nodes - 1);
  EXPECT_FALSE(manager.HasAnyReanimatableFrames());
  EXPECT_EQ(parent->GetRightOrBottom(), &g.frame);
  EXPECT_EQ(g.frame.GetParent(), parent);
  EXPECT_TRUE(manager.LayoutNewFrame(&g.frame));
  EXPECT_EQ(g.Rect(), RectT<long>(400, 0, 400, 600));
  manager.AssertStructureOK();

  // Untied, the placeholder keeps all three lists in order.
  manager.RemoveFrame(&g.frame, true, false);
  ASSERT_EQ(manager.GetPlaceholders().size(), 1u);
  auto* untied = dynamic_cast<FrameDataProxy*>(manager.GetPlaceholders().front());
  ASSERT_NE(untied, nullptr);
  EXPECT_FALSE(untied->IsTied());
  EXPECT_EQ(untied->GetTabData(),
            (std::vector<TabData>{{"Browser", "<v/>"}, {"Log", "<r/>"}, {"Search", "<h/>"}}));
  // An untied placeholder is found by its tab names, not by the frame it came from.
  EXPECT_EQ(manager.FindFrameForReanimation(&g.frame), nullptr);
  EXPECT_EQ(manager.FindFrameForReanimation(kivcore::UTF8String("Browser")), untied);
}

TEST_F(EditFixture, ReanimatingBelowHiddenSidesMakesThePathVisible) {
  auto [a, b, c] = LeftAndStack();
  Splitter* lower = ParentOf(b);
  manager.RemoveFrame(&b.frame, true, true);
  manager.RemoveFrame(&c.frame, true, true);
  b.host.shown = c.host.shown = false;
  // Both slots of the right stack now hold placeholders, so after this pass the whole right side
  // of the upper splitter counts as hidden.
  manager.ReLayout(false, true, false);
  Splitter* upper = dynamic_cast<Splitter*>(lower->GetParent());
  ASSERT_FALSE(upper->IsRightOrBottomSubtreeVisible());

  c.host.shown = true;
  manager.ReanimateFrame(manager.FindFrameForReanimation(&c.frame), &c.frame);
  // IsVisible needs both sides: the upper splitter has a and c to divide, while the lower one has
  // c beside b's placeholder. That is why c gets the full height of 600 instead of half.
  EXPECT_TRUE(upper->IsVisible());
  EXPECT_FALSE(lower->IsVisible());
  EXPECT_TRUE(manager.LayoutNewFrame(&c.frame));
  EXPECT_EQ(c.Rect(), RectT<long>(400, 0, 400, 600));
  manager.AssertStructureOK();
}

TEST_F(EditFixture, LayoutNewFrameWithoutAVisibleAncestorLaysOutPlainly) {
  TestFrame& f = Root();
  const long before = f.host.placements;
  // The result is false when no splitter above the frame has two visible sides; a plain layout
  // then places the frame once. With layout disabled, the call returns true and places nothing.
  EXPECT_FALSE(manager.LayoutNewFrame(&f.frame));
  EXPECT_EQ(f.host.placements, before + 1);
  window.layoutEnabled = false;
  EXPECT_TRUE(manager.LayoutNewFrame(&f.frame));
  EXPECT_EQ(f.host.placements, before + 1);
}

TEST_F(EditFixture, MaximiseAndRestoreShowExactlyTheFramesShownBefore) {
  auto [a, b, c] = LeftAndStack();
  TestFrame& d = rig.Add();
  manager.AddFrame(&a.frame, LayoutManager::kInsertBottom, &d.frame);
  // c is hidden before the maximise, so it must be missing from the list of frames to show again.
  c.host.shown = false;
  manager.ReLayout(false, true, false);

  manager.SetMaximizedFrame(&b.frame);
  EXPECT_EQ(manager.GetFramesHiddenByMaximizing(), (std::list<Frame*>{&a.frame, &d.frame}));
  EXPECT_FALSE(a.host.shown);
  EXPECT_FALSE(d.host.shown);
  EXPECT_EQ(b.Rect(), kWindow);
  // (400, 300) lies where the line between the halves meets the line inside the left stack; while
  // b covers the window, neither may react.
  EXPECT_EQ(manager.HitCheckCursor(400, 300), LayoutManager::kCursorNone);

  manager.SetMaximizedFrame(nullptr);
  EXPECT_TRUE(a.host.shown);
  EXPECT_TRUE(b.host.shown);
  EXPECT_FALSE(c.host.shown);
  EXPECT_TRUE(d.host.shown);
  EXPECT_TRUE(manager.GetFramesHiddenByMaximizing().empty());
  // c is still hidden, so b has the right half's full height.
  EXPECT_EQ(b.Rect(), RectT<long>(400, 0, 400, 600));
}

// Maximising another frame while one is maximised must not lose the frames the first one hid.
TEST_F(EditFixture, MaximiseWhileMaximisedRestoresFirst) {
  auto [a, b, c] = LeftAndStack();
  manager.SetMaximizedFrame(&a.frame);
  // Were the first maximise not undone here, c would already be hidden and would not be recorded
  // as a frame to show again.
  manager.SetMaximizedFrame(&b.frame);
  EXPECT_TRUE(b.host.shown);
  EXPECT_FALSE(a.host.shown);
  EXPECT_EQ(manager.GetFramesHiddenByMaximizing(), (std::list<Frame*>{&a.frame, &c.frame}));
  manager.SetMaximizedFrame(nullptr);
  EXPECT_TRUE(a.host.shown);
  EXPECT_TRUE(b.host.shown);
  EXPECT_TRUE(c.host.shown);
  EXPECT_EQ(c.Rect(), RectT<long>(400, 300, 400, 300));
}

TEST_F(EditFixture, MajorizeRotatesTheSplitterUpAndKeepsEveryRectangle) {
  TestFrame& a = rig.Add();
  TestFrame& b = rig.Add();
  TestFrame& c = rig.Add();
  // a gets 0.4 of 800 = 320, leaving 480 for inner, of which b gets a quarter, 120, and c 360.
  // After the rotation inner divides the window at 440 and top divides those 440 at 320, so both
  // proportions must be worked out anew to keep the rectangles.
  Splitter* inner = Split(manager, true, &b.frame, &c.frame, 0.25f);
  Splitter* top = Split(manager, true, &a.frame, inner, 0.4f);
  Install(manager, top);
  manager.Layout(kWindow, false, true, false);
  const RectT<long> ra = a.Rect(), rb = b.Rect(), rc = c.Rect();

  EXPECT_EQ(manager.FindMajorSplitter(inner), top);
  manager.MajorizeSplitter(inner);
  EXPECT_EQ(manager.GetRoot(), inner);
  EXPECT_EQ(inner->GetLeftOrTop(), top);
  // b changes parents: it was inner's left child and now fills the slot that inner left in top.
  EXPECT_EQ(top->GetRightOrBottom(), &b.frame);
  EXPECT_EQ(a.Rect(), ra);
  EXPECT_EQ(b.Rect(), rb);
  EXPECT_EQ(c.Rect(), rc);
  manager.AssertStructureOK();

  // Already major: only the side flags are recomputed.
  const long placements = a.host.placements;
  manager.MajorizeSplitter(inner);
  EXPECT_EQ(manager.GetRoot(), inner);
  EXPECT_EQ(a.host.placements, placements);
}

// Rotating and fitting while a frame is maximised would squeeze that frame back into its cell and
// lose the hidden frames' lines; the tree stays as it is.
TEST_F(EditFixture, MajorizeWhileMaximisedChangesNothing) {
  TestFrame& a = rig.Add();
  TestFrame& b = rig.Add();
  TestFrame& c = rig.Add();
  Splitter* inner = Split(manager, true, &b.frame, &c.frame);
  Install(manager, Split(manager, true, &a.frame, inner));
  manager.Layout(kWindow, false, true, false);
  manager.SetMaximizedFrame(&c.frame);
  // inner is not major at this point, so outside a maximise this call would rotate it.
  manager.MajorizeSplitter(inner);
  EXPECT_EQ(inner->GetParent(), manager.GetRoot());
  EXPECT_EQ(c.Rect(), kWindow);
  manager.SetMaximizedFrame(nullptr);
  EXPECT_EQ(a.Rect(), RectT<long>(0, 0, 400, 600));
  EXPECT_EQ(b.Rect(), RectT<long>(400, 0, 200, 600));
  EXPECT_EQ(c.Rect(), RectT<long>(600, 0, 200, 600));
  manager.AssertStructureOK();
}

TEST_F(EditFixture, MajorSplitterSearchPassesThroughHalfHiddenSplitters) {
  TestFrame& a = rig.Add();
  TestFrame& b = rig.Add();
  TestFrame& c = rig.Add();
  TestFrame& hidden = rig.Add();
  hidden.host.shown = false;
  Splitter* inner = Split(manager, true, &b.frame, &c.frame);
  Splitter* passThrough = Split(manager, false, inner, &hidden.frame);
  Splitter* top = Split(manager, true, &a.frame, passThrough);
  Install(manager, top);
  manager.Layout(kWindow, false, true, false);
  // A horizontal splitter with one visible side divides nothing, so inner's line still runs the
  // full height and top counts as its major splitter. Once the hidden frame is shown, inner's line
  // ends halfway down and the search stops at inner itself.
  EXPECT_EQ(manager.FindMajorSplitter(inner), top);
  hidden.host.shown = true;
  manager.ReLayout(false, true, false);
  EXPECT_EQ(manager.FindMajorSplitter(inner), inner);
}

TEST_F(EditFixture, SwapRootReplacesTheTreeAndListsItsPlaceholders) {
  TestFrame& a = Root();
  TestFrame& b = rig.Add();
  manager.AddFrame(&a.frame, LayoutManager::kInsertRight, &b.frame);
  manager.RemoveFrame(&b.frame, true, false);
  TestFrame& c = rig.Add();
  // Taken after c is added, so the difference below counts tree nodes alone, not the new frame.
  const long before = LayoutManagerElement::GetInstanceCount();

  auto* sentinel = new Splitter(&manager, false);
  auto* p1 = new FrameDataProxy(&manager, {{"One", ""}});
  auto* p2 = new FrameDataProxy(&manager, {{"Two", ""}});
  sentinel->SetLeftOrTop(Split(manager, true, p1, Split(manager, false, &c.frame, p2)));
  sentinel->GetLeftOrTop()->SetParent(sentinel);
  // From here the manager owns the new nodes. It frees the old ones, clears the old frame's parent
  // and lists the placeholders in tree order, p1 before p2.
  manager.SwapRoot(sentinel);
  // Old: sentinel, splitter and placeholder gone; new: sentinel, two splitters, two placeholders.
  EXPECT_EQ(LayoutManagerElement::GetInstanceCount(), before - 3 + 5);
  EXPECT_EQ(manager.GetRootSplitter(), sentinel);
  EXPECT_EQ(manager.GetPlaceholders(), (std::list<LayoutManagerElement*>{p1, p2}));
  EXPECT_EQ(a.frame.GetParent(), nullptr);
  manager.Layout(kWindow, false, true, false);
  EXPECT_EQ(c.Rect(), kWindow);
  manager.AssertStructureOK();
}

TEST_F(EditFixture, TreeQueriesSeeBothSidesOfEverySplitter) {
  auto [a, b, c] = LeftAndStack();
  TestFrame& d = rig.Add();
  manager.AddFrame(&a.frame, LayoutManager::kInsertBottom, &d.frame);
  Splitter* right = ParentOf(b);
  Splitter* left = ParentOf(a);
  Splitter* top = dynamic_cast<Splitter*>(manager.GetRoot());
  // Parents come before children, and the left side before the right.
  EXPECT_EQ(manager.GetSplitters(), (std::vector<Splitter*>{top, left, right}));
  // Both stacks span the line's height; neither stack's line spans the other's width.
  EXPECT_EQ(manager.FindAllSplittersInSameRowCol(top), (std::vector<Splitter*>{left, right}));
  EXPECT_EQ(manager.FindAllSplittersInSameRowCol(left), std::vector<Splitter*>{});

  // d's placeholder hides one side of the left stack, and c's hidden host one side of the right
  // stack, so the line between the halves is the last one to drag.
  manager.RemoveFrame(&d.frame, true, false);
  c.host.shown = false;
  manager.ReLayout(false, true, false);
  // Splitters with a hidden side are no lines to drag; their frames are still frames.
  EXPECT_EQ(manager.GetSplitters(), std::vector<Splitter*>{top});
  // Hidden c is still listed, while d, now replaced by a placeholder, is not.
  EXPECT_EQ(manager.GetFrames(), (std::vector<Frame*>{&a.frame, &b.frame, &c.frame}));
}

TEST(LayoutManagerLifetime, DestructorFreesEverySplitterAndPlaceholder) {
  const long before = LayoutManagerElement::GetInstanceCount();
  {
    Rig r;
    TestFrame& a = r.Add();
    TestFrame& b = r.Add();
    TestFrame& c = r.Add();
    r.manager.SetRootFrame(&a.frame, kWindow);
    r.manager.AddFrame(&a.frame, LayoutManager::kInsertRight, &b.frame);
    r.manager.AddFrame(&b.frame, LayoutManager::kInsertTop, &c.frame);
    r.manager.RemoveFrame(&c.frame, true, true);
    // Three frames, one sentinel, two splitters, and the placeholder that c left in its slot.
    EXPECT_EQ(LayoutManagerElement::GetInstanceCount(), before + 3 + 1 + 2 + 1);
  }
  EXPECT_EQ(LayoutManagerElement::GetInstanceCount(), before);
}

TEST(LayoutManagerLifetime, UserAdjustingCountIsPairedByItsScope) {
  FakeWindow window;
  LayoutManager manager(&window);
  // An unpaired end takes the count below zero, and the flag reads false there. The begin that
  // follows brings the count back to 0, so the two scopes count from there up to 2.
  manager.SetUserAdjustingSplitter(false);
  EXPECT_EQ(manager.GetUserAdjustingCount(), -1);
  EXPECT_FALSE(manager.GetUserAdjustingSplitter());
  manager.SetUserAdjustingSplitter(true);
  {
    ScopedUserAdjustingSplitter outer(&manager);
    {
      ScopedUserAdjustingSplitter inner(&manager);
      EXPECT_EQ(manager.GetUserAdjustingCount(), 2);
      // The second End does nothing, and neither does the destructor afterwards, or the final
      // count would fall below 0.
      inner.End();
      inner.End();
      EXPECT_FALSE(inner.IsActive());
      EXPECT_EQ(manager.GetUserAdjustingCount(), 1);
    }
    EXPECT_TRUE(manager.GetUserAdjustingSplitter());
  }
  EXPECT_EQ(manager.GetUserAdjustingCount(), 0);
}

TEST(LayoutManagerLifetime, ScopedSuspendRedrawsResumesOnce) {
  FakeWindow window;
  {
    ScopedSuspendRedraws suspend(&window);
    EXPECT_EQ(window.suspendLog, std::vector<bool>{true});
    // After an early End the destructor adds no second false to the log.
    suspend.End();
  }
  EXPECT_EQ(window.suspendLog, (std::vector<bool>{true, false}));
  { ScopedSuspendRedraws nothing(nullptr); }
}

// Frames belong to their windows and may outlive the manager; they must not name its splitters.
TEST(LayoutManagerLifetime, FramesOutlivingTheManagerNameNoSplitter) {
  FakeWindow window;
  std::list<TestFrame> frames;
  // Held by pointer so that it can be destroyed while the frames are still alive.
  auto manager = std::make_unique<LayoutManager>(&window);
  TestFrame& a = frames.emplace_back(manager.get());
  TestFrame& b = frames.emplace_back(manager.get());
  manager->SetRootFrame(&a.frame, kWindow);
  manager->AddFrame(&a.frame, LayoutManager::kInsertRight, &b.frame);
  manager.reset();
  EXPECT_EQ(a.frame.GetParent(), nullptr);
  EXPECT_EQ(b.frame.GetParent(), nullptr);

  // A new manager can place them again.
  LayoutManager next(&window);
  // SetRootFrame and AddFrame point a frame at the manager they are called on, so frames built for
  // another one can be used again.
  next.SetRootFrame(&a.frame, kWindow);
  next.AddFrame(&a.frame, LayoutManager::kInsertBottom, &b.frame);
  EXPECT_EQ(b.Rect(), RectT<long>(0, 300, 800, 300));
  next.AssertStructureOK();
}

// A new tree replaces the maximised frame's tree: the maximise ends first, and the frames it hid
// are shown again rather than remembered past the tree they belonged to.
TEST_F(EditFixture, SwapRootEndsAMaximise) {
  auto [a, b, c] = LeftAndStack();
  manager.SetMaximizedFrame(&b.frame);
  TestFrame& d = rig.Add();
  auto* sentinel = new Splitter(&manager, false);
  // A hand-built tree needs both links, the slot in the splitter and the frame's parent, before it
  // is handed to SwapRoot.
  sentinel->SetLeftOrTop(&d.frame);
  d.frame.SetParent(sentinel);
  manager.SwapRoot(sentinel);
  EXPECT_FALSE(manager.HasMaximizedFrame());
  EXPECT_TRUE(manager.GetFramesHiddenByMaximizing().empty());
  EXPECT_TRUE(a.host.shown);
  EXPECT_TRUE(c.host.shown);
  manager.Layout(kWindow, false, true, false);
  EXPECT_EQ(d.Rect(), kWindow);
  manager.AssertStructureOK();
}
