#include <gtest/gtest.h>

#include <kivworkspace/workspace/FrameDataProxy.h>
#include <kivworkspace/workspace/Splitter.h>

#include "layout/FakeHosts.h"
#include "layout/TreeBuilder.h"

using namespace layouttest;
using kivworkspace::workspace::FrameDataProxy;

namespace {

struct PreviewFixture : ::testing::Test {
  // F | G over 800 x 300.
  PreviewFixture() : f(rig.Add()), g(rig.Add()) {
    Install(manager, Split(manager, true, &f.frame, &g.frame));
    manager.Layout(RectT<long>(0, 0, 800, 300), false, true, false);
    Mark();
  }
  // Notes the state a preview must leave alone.
  void Mark() {
    nodes = LayoutManagerElement::GetInstanceCount();
    placements = 0;
    for (const TestFrame& t : rig.frames) placements += t.host.placements;
  }
  // Nothing real changed and nothing was left behind.
  void ExpectUntouched() {
    EXPECT_EQ(f.Rect(), RectT<long>(0, 0, 400, 300));
    EXPECT_EQ(g.Rect(), RectT<long>(400, 0, 400, 300));
    long now = 0;
    for (const TestFrame& t : rig.frames) now += t.host.placements;
    EXPECT_EQ(now, placements);
    EXPECT_EQ(LayoutManagerElement::GetInstanceCount(), nodes);
  }

  Rig rig;
  LayoutManager& manager = rig.manager;
  TestFrame& f;
  TestFrame& g;
  long nodes = 0;
  long placements = 0;
};

}  // namespace

TEST_F(PreviewFixture, AddFrameAnswersTheNewFramesRectangle) {
  TestFrame& n = rig.Add();
  Mark();
  EXPECT_EQ(manager.PreviewAddFrame(&f.frame, LayoutManager::kInsertRight, &n.frame), RectT<long>(200, 0, 200, 300));
  EXPECT_EQ(manager.PreviewAddFrame(&g.frame, LayoutManager::kInsertBottom, &n.frame), RectT<long>(400, 150, 400, 150));
  EXPECT_EQ(manager.PreviewAddFrame(nullptr, LayoutManager::kInsertTop, &n.frame), RectT<long>(0, 0, 800, 150));
  // A relative frame outside the tree means beside the whole tree.
  TestFrame& outside = rig.Add();
  Mark();
  EXPECT_EQ(manager.PreviewAddFrame(&outside.frame, LayoutManager::kInsertLeft, &n.frame), RectT<long>(0, 0, 400, 300));
  EXPECT_EQ(n.host.placements, 0);
  EXPECT_EQ(n.frame.GetParent(), nullptr);
  ExpectUntouched();
}

TEST_F(PreviewFixture, RemoveFrameAnswersTheOtherFramesRectangle) {
  EXPECT_EQ(manager.PreviewRemoveFrame(&f.frame, nullptr), RectT<long>(0, 0, 800, 300));
  EXPECT_EQ(manager.PreviewRemoveFrame(&g.frame, nullptr), RectT<long>(0, 0, 800, 300));
  EXPECT_EQ(manager.PreviewRemoveFrame(&f.frame, &g.frame), RectT<long>(0, 0, 800, 300));
  TestFrame& outside = rig.Add();
  Mark();
  EXPECT_EQ(manager.PreviewRemoveFrame(&outside.frame, nullptr), RectT<long>());
  EXPECT_EQ(manager.PreviewRemoveFrame(&f.frame, &outside.frame), RectT<long>());
  ExpectUntouched();
}

TEST_F(PreviewFixture, PlaceholdersStayOutOfThePreview) {
  TestFrame& k = rig.Add();
  manager.AddFrame(&g.frame, LayoutManager::kInsertBottom, &k.frame);
  manager.RemoveFrame(&k.frame, true, true);
  k.host.shown = false;
  ASSERT_EQ(g.Rect(), RectT<long>(400, 0, 400, 300));
  TestFrame& n = rig.Add();
  Mark();
  EXPECT_EQ(manager.PreviewAddFrame(&g.frame, LayoutManager::kInsertTop, &n.frame), RectT<long>(400, 0, 400, 150));
  EXPECT_EQ(manager.PreviewRemoveFrame(&f.frame, &g.frame), RectT<long>(0, 0, 800, 300));
  // Without another frame named, only a frame sibling is answered for.
  EXPECT_EQ(manager.PreviewRemoveFrame(&f.frame, nullptr), RectT<long>());
  EXPECT_TRUE(manager.HasAnyReanimatableFrames());
  ExpectUntouched();
}

// The collapsed splitter of a preview is freed once: by the preview when the removal took it out
// of the tree, with the tree when it stayed.
TEST(PreviewCollapse, CollapsedSplitterIsFreedExactlyOnce) {
  const long before = LayoutManagerElement::GetInstanceCount();
  {
    Rig r;
    TestFrame& f = r.Add();
    TestFrame& k = r.Add();
    // F alone under a splitter whose other slot is empty, beside K.
    Install(r.manager, Split(r.manager, false, Split(r.manager, true, &f.frame, nullptr), &k.frame));
    r.manager.Layout(RectT<long>(0, 0, 800, 600), false, true, false);
    const long nodes = LayoutManagerElement::GetInstanceCount();
    // The empty slot stays where it is; the preview reads K.
    EXPECT_EQ(r.manager.PreviewRemoveFrame(&f.frame, &k.frame), RectT<long>(0, 0, 800, 600));
    EXPECT_EQ(LayoutManagerElement::GetInstanceCount(), nodes);
    // A single frame has no other frame to answer for.
    EXPECT_EQ(r.manager.PreviewRemoveFrame(&k.frame, nullptr), RectT<long>());
    EXPECT_EQ(LayoutManagerElement::GetInstanceCount(), nodes);
  }
  EXPECT_EQ(LayoutManagerElement::GetInstanceCount(), before);
}

// A preview follows the window's layout switch: the cloned nodes keep the window's manager.
TEST_F(PreviewFixture, PreviewWhileLayoutIsDisabledPlacesNothing) {
  TestFrame& n = rig.Add();
  Mark();
  rig.window.layoutEnabled = false;
  EXPECT_EQ(manager.PreviewAddFrame(&f.frame, LayoutManager::kInsertRight, &n.frame), RectT<long>());
  ExpectUntouched();
}

// The static border frames take their strips before the tree is laid out, in a preview as in
// the real operation.
TEST(PreviewBesideStaticFrames, AnswersFitTheTreeBetweenTheStaticFrames) {
  Rig r;
  TestFrame& top = r.Add({0, 30});
  TestFrame& left = r.Add({40, 0});
  TestFrame& f = r.Add();
  TestFrame& g = r.Add();
  r.manager.SetStaticBorderFrame(&top.frame, RectT<long>(), LayoutManager::kInsertTop, false);
  r.manager.SetStaticBorderFrame(&left.frame, RectT<long>(), LayoutManager::kInsertLeft, false);
  r.manager.SetRootFrame(&f.frame, RectT<long>(0, 0, 840, 630));
  ASSERT_EQ(f.Rect(), RectT<long>(40, 30, 800, 600));
  TestFrame& n = r.Add();
  EXPECT_EQ(r.manager.PreviewAddFrame(&f.frame, LayoutManager::kInsertRight, &n.frame),
            RectT<long>(440, 30, 400, 600));

  r.manager.AddFrame(&f.frame, LayoutManager::kInsertBottom, &g.frame);
  ASSERT_EQ(g.Rect(), RectT<long>(40, 330, 800, 300));
  EXPECT_EQ(r.manager.PreviewRemoveFrame(&g.frame, nullptr), RectT<long>(40, 30, 800, 600));
  EXPECT_EQ(f.Rect(), RectT<long>(40, 30, 800, 300));
}
