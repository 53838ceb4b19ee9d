/*
 * Exercises the node tree with no platform window: child lists and ownership, coordinates, hit
 * testing, node changes and the keyboard focus. The nodes are recorders that append a line to the
 * fixture's log when the toolkit notifies them or when they die, and a test compares the log with
 * the sequence it expects, so order and count are checked together. Make wipes that log before it
 * returns, so tests build their nodes first and then run the steps they want to observe. The focus
 * itself is not in the fixture but in the UI_NodeManager that Get returns, and the last tests
 * change the tree from inside a focus notification.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>

#include <kivui/ui/KeyboardEvent.h>
#include <kivui/ui/UI_NodeManager.h>
#include <kivui/ui/UI_SubView.h>
#include <kivui/utility/ModifierKeys.h>

#include "platform/kivui/ToolkitFixture.h"

using kivcore::geom::PointT;
using kivcore::geom::RectT;
using kivui::ui::UI_Container;
using kivui::ui::UI_Node;
using kivui::ui::UI_NodeManager;
using kivui::ui::UI_SubView;

namespace {

// A view that records what the toolkit tells it.
struct Recorder : UI_SubView {
  // The log is borrowed and even the destructor writes to it, so it must outlive the node. A
  // fixture member does, because a test's local pointers go before the fixture.
  Recorder(std::vector<std::string>* log, std::string name, bool wantsFocus = false)
      : log(log), name(std::move(name)), wantsFocus(wantsFocus) {}
  // Marks the moment the last reference went, which is how the tests observe ownership.
  ~Recorder() override { log->push_back("~" + name); }
  void UI_FocusChanged() override {
    // With false the query also counts a focus held by a descendant, so a parent logs "gained"
    // when a node below it becomes the focus leaf.
    log->push_back(name + (UI_HasKeyboardFocus(false) ? " gained" : " lost"));
  }
  bool UI_WantsKeyboardFocus() const override { return wantsFocus; }
  // Logs whole numbers and no position; a fraction of a pixel would be cut off.
  void UI_SizeChanged(const RectT<float>& r) override {
    log->push_back(name + " size " + std::to_string(int(r.width)) + "x" + std::to_string(int(r.height)));
  }
  void UI_NodeChanged(int change) override { log->push_back(name + " change " + std::to_string(change)); }
  std::vector<std::string>* log;
  std::string name;
  bool wantsFocus;
};

// Builds a shown node whose set-up leaves no trace in the log. The clearing wipes entries of other
// nodes too, so a call between the steps under test and their check would lose what those steps
// logged.
boost::intrusive_ptr<Recorder> Make(std::vector<std::string>* log, const std::string& name,
                                    const RectT<float>& r = {}, bool wantsFocus = false) {
  boost::intrusive_ptr<Recorder> n(new Recorder(log, name, wantsFocus));
  // Giving the node a size can itself log a "size" line, so this has to come before the clearing.
  n->UI_SetLocalRectF(r);
  n->UI_Show(true);
  log->clear();
  return n;
}

// Runs its action once, the first time it loses the keyboard focus.
struct FocusLoser : Recorder {
  using Recorder::Recorder;
  // The base logs the loss first, so its entry precedes whatever the action causes. std::exchange
  // empties onLost before the action runs; a second loss during the action therefore finds nothing
  // to run.
  void UI_FocusChanged() override {
    Recorder::UI_FocusChanged();
    if (onLost && !UI_HasKeyboardFocus(false)) std::exchange(onLost, nullptr)();
  }
  // Empty means nothing to do. The tests' actions capture locals by reference, so they must run
  // while those locals exist.
  std::function<void()> onLost;
};

// Puts the node into the parent before it takes the focus, so the parent's chain hears of it.
// Unlike Make it leaves these entries in the log; callers that compare the log clear it
// themselves. The caller sets onLost afterwards.
boost::intrusive_ptr<FocusLoser> MakeFocused(std::vector<std::string>* log, const std::string& name,
                                             UI_Container* parent) {
  boost::intrusive_ptr<FocusLoser> n(new FocusLoser(log, name));
  n->UI_Show(true);
  parent->ChildPushBack(n);
  n->UI_GainKeyboardFocus();
  return n;
}

class NodeTreeTest : public kivtest::ToolkitTest {
 protected:
  // GoogleTest builds a new fixture object for each test, so the log starts empty. Sharing it
  // between nodes is what makes the order of events across nodes visible.
  std::vector<std::string> log;
};

// The cast is unchecked, so this works only for containers whose children are all recorders.
std::vector<std::string> Names(const UI_Container& c) {
  std::vector<std::string> out;
  for (auto it = c.ChildBegin(); it != c.ChildEnd(); ++it) out.push_back(static_cast<Recorder*>(it->get())->name);
  return out;
}

}  // namespace

TEST_F(NodeTreeTest, ChildrenKeepOrderAndLife) {
  auto root = Make(&log, "root");
  auto a = Make(&log, "a"), b = Make(&log, "b"), c = Make(&log, "c");
  root->ChildPushBack(a);
  root->ChildPushBack(c);
  // Index 1 is the place before c, so the list a, c becomes a, b, c.
  root->ChildInsert(1, b);
  EXPECT_EQ(Names(*root), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(b->UI_GetIndex(), 1);
  EXPECT_EQ(b->UI_GetParentNode(), root.get());
  // The second index is the place in the finished list: a leaves index 0, b and c close up, and a
  // ends at index 2.
  root->ChildMove(0, 2);
  EXPECT_EQ(Names(*root), (std::vector<std::string>{"b", "c", "a"}));
  root->ChildInsert(0, a);  // already a child: a move
  EXPECT_EQ(Names(*root), (std::vector<std::string>{"a", "b", "c"}));

  // Identifies the child after the local reference is gone; from then on the container's list is
  // the sole owner.
  UI_Node* raw = b.get();
  b.reset();
  EXPECT_EQ(log, std::vector<std::string>{}) << "the container keeps its child alive";
  EXPECT_TRUE(root->ChildRemove(raw));
  EXPECT_EQ(log, std::vector<std::string>{"~b"});
  EXPECT_EQ(root->ChildFind(raw), -1);
  // The local a still owns the node, so its address stays valid for the second call after the list
  // has let go of it.
  EXPECT_FALSE(root->ChildRemove(a.get()) && root->ChildRemove(a.get())) << "a second removal finds nothing";
}

TEST_F(NodeTreeTest, RequestRemoveRemovesUnlessTheContainerRefuses) {
  // ChildRequestRemove is the virtual through which a container can refuse. The false answer has
  // to go with the child staying in the list, which the size checks confirm.
  struct Keeper : Recorder {
    using Recorder::Recorder;
    bool ChildRequestRemove(const boost::intrusive_ptr<UI_Node>&) override { return false; }
  };
  auto plain = Make(&log, "plain");
  boost::intrusive_ptr<Keeper> keeper(new Keeper(&log, "keeper"));
  auto a = Make(&log, "a"), b = Make(&log, "b");
  plain->ChildPushBack(a);
  keeper->ChildPushBack(b);
  EXPECT_TRUE(plain->ChildRequestRemove(a));
  EXPECT_EQ(plain->ChildSize(), 0u);
  EXPECT_FALSE(keeper->ChildRequestRemove(b));
  EXPECT_EQ(keeper->ChildSize(), 1u);
}

TEST_F(NodeTreeTest, MovingToAnotherParentAndRefusingCycles) {
  auto p1 = Make(&log, "p1"), p2 = Make(&log, "p2"), child = Make(&log, "child");
  p1->ChildPushBack(child);
  // No explicit removal from p1: pushing a node that has a parent takes it out of the old list
  // first.
  p2->ChildPushBack(child);
  EXPECT_EQ(p1->ChildSize(), 0u);
  EXPECT_EQ(child->UI_GetParentNode(), p2.get());
  // A container holds its children by counted reference, so a cycle would leave nodes that keep
  // each other alive. Both this push and the push of a node into itself are refused silently,
  // leaving lists and parent pointers as they were.
  child->ChildPushBack(p2);  // p2 is child's parent
  child->ChildPushBack(child);
  EXPECT_EQ(child->ChildSize(), 0u);
  EXPECT_EQ(p2->UI_GetParentNode(), nullptr);
}

TEST_F(NodeTreeTest, DeleteChildrenLastFirstAndDestroyedParentLeavesNoBackPointer) {
  auto root = Make(&log, "root");
  // The temporaries die at the end of each push, which leaves root as the only owner; deleting the
  // children therefore destroys them on the spot.
  for (const char* n : {"x", "y", "z"}) root->ChildPushBack(Make(&log, n));
  auto survivor = Make(&log, "survivor");
  root->ChildPushBack(survivor);
  // Removed and added again to show that a removed node can be reused. It is out of the list
  // before DeleteChildren, and the local reference keeps it out of the log.
  root->ChildRemove(survivor);
  root->ChildPushBack(survivor);
  root->ChildRemove(survivor);
  root->DeleteChildren();
  EXPECT_EQ(log, (std::vector<std::string>{"~z", "~y", "~x"}));
  root->ChildPushBack(survivor);
  // The child outlives its parent here, so the dying parent has to clear the child's pointer to
  // it.
  root.reset();
  EXPECT_EQ(survivor->UI_GetParentNode(), nullptr);
}

TEST_F(NodeTreeTest, LocalAndGlobalCoordinates) {
  auto root = Make(&log, "root", {100, 50, 400, 300});
  auto mid = Make(&log, "mid", {10, 20, 200, 100});
  // The half pixel shows whether the float functions keep fractions.
  auto leaf = Make(&log, "leaf", {5.5f, 1, 20, 10});
  root->ChildPushBack(mid);
  mid->ChildPushBack(leaf);
  // With false the rectangle is in the node's own coordinates and starts at 0,0; with true it is
  // in the parent's.
  EXPECT_EQ(leaf->UI_GetLocalRectF(false), (RectT<float>(0, 0, 20, 10)));
  EXPECT_EQ(leaf->UI_GetLocalRectF(true), (RectT<float>(5.5f, 1, 20, 10)));
  // The offsets of all three levels add up: 100 + 10 + 5.5 + 1 = 116.5 and 50 + 20 + 1 + 1 = 72.
  EXPECT_EQ(leaf->UI_LocalToGlobalF(PointT<float>(1, 1)), (PointT<float>(116.5f, 72)));
  EXPECT_EQ(leaf->UI_GlobalToLocalF(PointT<float>(116.5f, 72)), (PointT<float>(1, 1)));
  EXPECT_EQ(mid->UI_LocalToGlobal(RectT<long>(0, 0, 3, 4)), (RectT<long>(110, 70, 3, 4)));
  // mid starts at 110,70 globally, so 100,50 becomes -10,-20. Points outside the node are
  // converted, not clamped.
  EXPECT_EQ(mid->UI_GlobalToLocal(PointT<long>(100, 50)), (PointT<long>(-10, -20)));
  // One level only: 1 + 10 and 1 + 20, without root's offset.
  EXPECT_EQ(mid->UI_GetSelfToParentMatrix().Transformed(PointT<float>(1, 1)), (PointT<float>(11, 21)));
  // Sets a new position in the parent rather than adding to the old one: 5.5,1 becomes 7,8.
  leaf->UI_Move(PointT<long>(7, 8));
  EXPECT_EQ(leaf->UI_GetLocalRect(true), (RectT<long>(7, 8, 20, 10)));
  EXPECT_EQ(log, std::vector<std::string>{}) << "a move is no change of size";
  // Same corner, new size, so exactly one size entry is due.
  leaf->UI_SetLocalRect(RectT<long>(7, 8, 30, 12));
  EXPECT_EQ(log, std::vector<std::string>{"leaf size 30x12"});
}

TEST_F(NodeTreeTest, HitTestFindsTheDeepestShownNodeTopmostFirst) {
  auto root = Make(&log, "root", {0, 0, 100, 100});
  auto under = Make(&log, "under", {10, 10, 50, 50});
  auto over = Make(&log, "over", {30, 30, 50, 50});
  auto inner = Make(&log, "inner", {0, 0, 10, 10});
  root->ChildPushBack(under);
  root->ChildPushBack(over);
  over->ChildPushBack(inner);
  // On root's scale, under covers 10 to 60, over 30 to 80 and inner 30 to 40, so the point lies in
  // all three and the deepest node of the topmost branch wins.
  EXPECT_EQ(root->UI_FindNodeAt({35, 35}), inner.get());
  EXPECT_EQ(root->UI_FindNodeAt({45, 45}), over.get()) << "later children lie on top";
  EXPECT_EQ(root->UI_FindNodeAt({15, 15}), under.get());
  EXPECT_EQ(root->UI_FindNodeAt({95, 5}), root.get());
  EXPECT_EQ(root->UI_FindNodeAt({100, 5}), nullptr) << "the right edge lies outside";
  // Hiding over takes inner out of the search as well, though inner itself is still marked as
  // shown.
  over->UI_Show(false);
  EXPECT_EQ(root->UI_FindNodeAt({35, 35}), under.get());
  // A disabled node is passed over like a hidden one, and the search falls back to root.
  under->UI_Enable(false);
  EXPECT_EQ(root->UI_FindNodeAt({35, 35}), root.get());
}

TEST_F(NodeTreeTest, NodeChangesReachEveryDescendant) {
  auto root = Make(&log, "root");
  auto a = Make(&log, "a");
  root->ChildPushBack(a);
  a->ChildPushBack(Make(&log, "a1"));
  // The parent is told before its children, level by level down the branch.
  root->UI_DispatchNodeChange(5);
  EXPECT_EQ(log, (std::vector<std::string>{"root change 5", "a change 5", "a1 change 5"}));
}

TEST_F(NodeTreeTest, FocusChangesTellBothChainsOnce) {
  auto root = Make(&log, "root");
  auto left = Make(&log, "left"), right = Make(&log, "right");
  auto l1 = Make(&log, "l1"), r1 = Make(&log, "r1");
  root->ChildPushBack(left);
  root->ChildPushBack(right);
  left->ChildPushBack(l1);
  right->ChildPushBack(r1);
  EXPECT_TRUE(l1->UI_GainKeyboardFocus());
  // The chain is told from the leaf upwards.
  EXPECT_EQ(log, (std::vector<std::string>{"l1 gained", "left gained", "root gained"}));
  log.clear();
  r1->UI_GainKeyboardFocus();
  // The losing chain is told completely before the gaining one.
  EXPECT_EQ(log, (std::vector<std::string>{"l1 lost", "left lost", "r1 gained", "right gained"}))
      << "the shared ancestor keeps the focus and hears nothing";
  EXPECT_TRUE(right->UI_HasKeyboardFocus(false));
  EXPECT_FALSE(right->UI_HasKeyboardFocus(true));
  EXPECT_EQ(UI_NodeManager::Get()->GetPreviousKeyboardFocus(), l1.get());
  UI_Node::UI_ClearPreviousKeyboardFocus();
  EXPECT_EQ(UI_NodeManager::Get()->GetPreviousKeyboardFocus(), nullptr);
  log.clear();
  // The leaf is r1 in the other branch, so giving up a focus that left does not have must change
  // nothing.
  left->UI_LoseKeyboardFocus();
  EXPECT_EQ(log, std::vector<std::string>{}) << "left does not hold the focus";
  // These two calls make l1 the previous focus again before its last two references, the local one
  // and the list's, are dropped.
  l1->UI_GainKeyboardFocus();
  r1->UI_GainKeyboardFocus();
  UI_Node* raw = l1.get();
  l1.reset();
  left->ChildRemove(raw);
  EXPECT_EQ(UI_NodeManager::Get()->GetPreviousKeyboardFocus(), nullptr);
  EXPECT_NE(std::find(log.begin(), log.end(), "~l1"), log.end()) << "the previous focus keeps no removed node alive";
  log.clear();
  // This time root is told too, since no new leaf keeps it in the focus chain. The local pointer
  // keeps right alive beyond the removal.
  root->ChildRemove(right);
  EXPECT_EQ(UI_NodeManager::Get()->GetKeyboardFocusLeaf(), nullptr) << "the focus leaves a removed subtree";
  EXPECT_EQ(log, (std::vector<std::string>{"r1 lost", "right lost", "root lost"}))
      << "told while the subtree still hung in the tree";
}

TEST_F(NodeTreeTest, GroupedFocusChangesAreDeferredAndCoalesced) {
  auto root = Make(&log, "root");
  auto a = Make(&log, "a"), b = Make(&log, "b"), c = Make(&log, "c");
  for (auto& n : {a, b, c}) root->ChildPushBack(n);
  a->UI_GainKeyboardFocus();
  log.clear();
  UI_NodeManager* m = UI_NodeManager::Get();
  {
    // Groups nest, and ending the inner one must not send the notifications. What is told compares
    // the leaf before the outer group with the leaf after it: a against c. root is an ancestor of
    // both and hears nothing.
    UI_NodeManager::GroupingFocusChanges outer(m, false);
    b->UI_GainKeyboardFocus();
    {
      UI_NodeManager::GroupingFocusChanges inner(m, false);
      c->UI_GainKeyboardFocus();
    }
    EXPECT_TRUE(m->IsUpdatingFocus());
    EXPECT_EQ(log, std::vector<std::string>{}) << "nothing is told before the outermost group ends";
    EXPECT_TRUE(c->UI_HasKeyboardFocus(true)) << "the leaf itself moves at once";
  }
  EXPECT_EQ(log, (std::vector<std::string>{"a lost", "c gained"})) << "b never heard of its brief focus";
  EXPECT_FALSE(m->IsUpdatingFocus());
  log.clear();
  {
    // c holds the focus when this group starts and again when it ends, so the comparison finds no
    // difference.
    UI_NodeManager::GroupingFocusChanges group(m, false);
    a->UI_GainKeyboardFocus();
    c->UI_GainKeyboardFocus();
  }
  EXPECT_EQ(log, std::vector<std::string>{}) << "a round trip is no change";
}

TEST_F(NodeTreeTest, AGroupRestoresNoFocusToANodeOutsideAnyWindow) {
  // A node must be able to take input to get the focus back; the positive case is a desktop test.
  auto root = Make(&log, "root");
  auto a = Make(&log, "a");
  root->ChildPushBack(a);
  a->UI_GainKeyboardFocus();
  {
    // The true asks for the focus back when the group ends, so the check has to stand after the
    // scope.
    UI_NodeManager::GroupingFocusChanges group(UI_NodeManager::Get(), true);
    root->ChildRemove(a);
    root->ChildPushBack(a);
  }
  EXPECT_FALSE(a->UI_HasKeyboardFocus(true));
}

TEST_F(NodeTreeTest, TabAdvancesTheFocusSkippingClosedSubtrees) {
  // Answering false keeps Tab out of the whole subtree, even though "inside" wants the focus.
  struct Closed : Recorder {
    using Recorder::Recorder;
    bool AllowFocusToAdvanceFromChildren() const override { return false; }
  };
  auto root = Make(&log, "root");
  auto a = Make(&log, "a", {}, true), b = Make(&log, "b", {}, true), hidden = Make(&log, "hidden", {}, true);
  // Not built by Make, so it has to be shown by hand; otherwise it could be skipped for being
  // hidden rather than for being closed.
  boost::intrusive_ptr<Closed> closed(new Closed(&log, "closed"));
  closed->UI_Show(true);
  closed->ChildPushBack(Make(&log, "inside", {}, true));
  hidden->UI_Show(false);
  // The closed and the hidden node stand between a and b, so one Tab from a has to pass over both.
  for (UI_Node* n : std::vector<UI_Node*>{a.get(), closed.get(), hidden.get(), b.get()}) root->ChildPushBack(n);
  using kivui::ui::KeyboardEvent;
  const KeyboardEvent tab(KeyboardEvent::kKeyDown, 0x09, 0, 0);
  const KeyboardEvent shiftTab(KeyboardEvent::kKeyDown, 0x09, 0, kivui::utility::kModShift);
  const KeyboardEvent other(KeyboardEvent::kKeyDown, 'A', 0, 0);
  UI_NodeManager* m = UI_NodeManager::Get();
  // A key other than Tab is reported as not handled and moves nothing.
  EXPECT_FALSE(root->UI_DoAdvanceKeyboardFocus(root.get(), other));
  // With no focus yet, the search starts at the first node that wants it.
  EXPECT_TRUE(root->UI_DoAdvanceKeyboardFocus(root.get(), tab));
  EXPECT_EQ(m->GetKeyboardFocusLeaf(), a.get());
  root->UI_DoAdvanceKeyboardFocus(root.get(), tab);
  EXPECT_EQ(m->GetKeyboardFocusLeaf(), b.get());
  root->UI_DoAdvanceKeyboardFocus(root.get(), tab);
  EXPECT_EQ(m->GetKeyboardFocusLeaf(), a.get()) << "wraps around";
  // Shift reverses the direction, and going back from the first node wraps to the last.
  root->UI_DoAdvanceKeyboardFocus(root.get(), shiftTab);
  EXPECT_EQ(m->GetKeyboardFocusLeaf(), b.get());
}

TEST_F(NodeTreeTest, AChildAddedWhileTheFocusLeavesItsRemovedSiblingDoesNotUpsetTheRemoval) {
  // The focus leaf, told it lost the focus as it is removed, gives its parent a new child; the
  // children's storage moves while the removal still has to find the leaf.
  auto root = Make(&log, "root");
  root->ChildPushBack(Make(&log, "a"));
  // The returned pointer is a temporary that dies with this statement, so root alone owns the leaf
  // and its destruction can be counted.
  MakeFocused(&log, "leaf", root.get())->onLost = [&] {
    for (const char* n : {"g1", "g2", "g3", "g4"}) root->ChildPushBack(Make(&log, n));
  };
  log.clear();
  // Deletion starts at the end, where the leaf sits, so the four new children are appended behind
  // the node being removed. They must go in the same call.
  root->DeleteChildren();
  EXPECT_EQ(root->ChildSize(), 0u);
  EXPECT_EQ(UI_NodeManager::Get()->GetKeyboardFocusLeaf(), nullptr);
  // Exactly one entry shows that the leaf was neither left behind nor removed twice. Make empties
  // the log inside the action, but both destructions come later.
  EXPECT_EQ(std::count(log.begin(), log.end(), "~leaf"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "~a"), 1);
}

TEST_F(NodeTreeTest, AChildMovedWhileItLeavesItsOldParentEndsInOnePlaceWithoutACycle) {
  // Taken from its old parent, the child loses the focus, and what it does about that moves
  // nodes: the tree stays a tree, whatever the insertion that started it then finds.
  const auto checkTree = [](const std::vector<UI_Container*>& nodes) {
    for (UI_Container* n : nodes) {
      // Each list entry must point back to the container that lists it.
      for (auto it = n->ChildBegin(); it != n->ChildEnd(); ++it) EXPECT_EQ((*it)->UI_GetParentNode(), n);
      int depth = 0;
      // Four nodes allow at most three ancestors, so reaching 10 means a cycle; the bound also
      // ends the loop in that case.
      for (UI_Node* p = n->UI_GetParent(); p && depth < 10; p = p->UI_GetParent()) ++depth;
      EXPECT_LT(depth, 10) << "a node is its own ancestor";
    }
  };
  enum class Meddle { kMovesTheChildElsewhere, kMovesTheNewParentIntoTheChild };
  for (const Meddle meddle : {Meddle::kMovesTheChildElsewhere, Meddle::kMovesTheNewParentIntoTheChild}) {
    SCOPED_TRACE(static_cast<int>(meddle));
    auto oldParent = Make(&log, "old"), newParent = Make(&log, "new"), elsewhere = Make(&log, "elsewhere");
    auto child = MakeFocused(&log, "child", oldParent.get());
    // The capture is by reference on purpose: a copied pointer would make the node own itself
    // until the action ran.
    child->onLost = [&] {
      if (meddle == Meddle::kMovesTheChildElsewhere) {
        elsewhere->ChildPushBack(child);
      } else {
        child->ChildPushBack(newParent);
      }
    };
    // The push first removes the child from its old parent; the focus loss this causes runs the
    // action in the middle of the insertion.
    newParent->ChildPushBack(child);
    checkTree({oldParent.get(), newParent.get(), elsewhere.get(), child.get()});
    // Which list wins is left open; the test demands only that the child is not in two of them.
    const int lists = int(oldParent->ChildFind(child.get()) >= 0) + int(newParent->ChildFind(child.get()) >= 0) +
                      int(elsewhere->ChildFind(child.get()) >= 0);
    EXPECT_LE(lists, 1) << "the child sits in one list at most";
    // Break whatever cycle there may be, so that the nodes can go.
    child->DeleteChildren();
    newParent->DeleteChildren();
  }
}

TEST_F(NodeTreeTest, AContainerLetGoWhileItRemovesAChildFinishesTheRemovalFirst) {
  // The child, losing the focus as it goes, takes its container out of the tree; nothing else
  // holds that container.
  auto root = Make(&log, "root");
  UI_Container* container = nullptr;
  {
    // Once this scope closes, root's list holds the only reference to the container, so the action
    // below can trigger its destruction.
    auto c = Make(&log, "container");
    root->ChildPushBack(c);
    container = c.get();
  }
  auto child = MakeFocused(&log, "child", container);
  child->onLost = [&] { root->ChildRemove(container); };
  log.clear();
  // The container loses its last owner while this call is still running in it, so it has to stay
  // alive until the removal is finished. The raw pointer must not be used after this line.
  EXPECT_TRUE(container->ChildRemove(child));
  EXPECT_EQ(log, (std::vector<std::string>{"child lost", "container lost", "root lost", "~container"}))
      << "the container goes once the removal is done";
  EXPECT_EQ(child->UI_GetParentNode(), nullptr);
  EXPECT_EQ(root->ChildSize(), 0u);
}
