/*
 * Keeps a window's frames in a binary tree of splitters and works out each frame's rectangle.
 * mRoot is a sentinel: the real tree hangs from its left or top side, so an edit at the top still
 * has a parent to work on. Layout cuts off the static border frames, refreshes side flags and
 * constraints through UpdateVisibility, then passes rectangles down through FitNodeToRect and
 * FitSplitterToRect. AddFrame and RemoveFrame end a maximise, relink nodes and lay out again.
 * Previews run these same edits on a cloned tree with recording hosts. The manager frees splitters
 * and placeholders, but not frames.
 */
#include <kivworkspace/workspace/LayoutManager.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <sstream>
#include <unordered_set>

#include <kivworkspace/workspace/Frame.h>
#include <kivworkspace/workspace/FrameDataProxy.h>
#include <kivworkspace/workspace/SnapPoint.h>
#include <kivworkspace/workspace/Splitter.h>
#include <kivworkspace/workspace/SplitterTrackerMark2.h>

#include "layout/FrameHostProxy.h"
#include "layout/PreviewSplitter.h"
#include "layout/ProxyMgrHostInterface.h"

namespace kivworkspace::workspace {

using kivcore::geom::PointT;
using kivcore::geom::RectT;

namespace {

// Stamps are unique across all managers, so a node that moves to another window never mistakes
// that window's stamp for its own.
std::atomic<std::uint64_t> gNextMinimumStamp{1};
std::atomic<bool> gMinimumSizeCaching{true};

Splitter* AsSplitter(LayoutManagerElement* node) { return dynamic_cast<Splitter*>(node); }
const Splitter* AsSplitter(const LayoutManagerElement* node) { return dynamic_cast<const Splitter*>(node); }

// Pre-order over every node below `node`, both sides of every splitter.
template <typename Visit>
void Walk(LayoutManagerElement* node, Visit&& visit) {
  if (node == nullptr) return;
  // The visitor runs before the children are read, so it must leave the node alive.
  visit(node);
  if (Splitter* s = AsSplitter(node)) {
    Walk(s->GetLeftOrTop(), visit);
    Walk(s->GetRightOrBottom(), visit);
  }
}

// Splits r at coordinate c along x (or y) into the part before and the part from c on.
void SplitAt(const RectT<long>& r, long c, bool alongX, RectT<long>& first, RectT<long>& second) {
  // Both parts start as copies of r, so a cut outside r leaves one part whole and the other with
  // no extent. With x 10 and width 100, a cut at 30 gives widths 20 and 80, the second part
  // starting at 30.
  first = r;
  second = r;
  const long origin = alongX ? r.x : r.y;
  const long extent = alongX ? r.width : r.height;
  long& firstExtent = alongX ? first.width : first.height;
  long& secondOrigin = alongX ? second.x : second.y;
  long& secondExtent = alongX ? second.width : second.height;
  if (c < origin) {
    firstExtent = 0;
  } else if (c > origin + extent) {
    secondExtent = 0;
  } else {
    firstExtent = c - origin;
    secondOrigin = c;
    secondExtent = origin + extent - c;
  }
}

// The size delta handed to a splitter's second child: its along-axis part taken the other way.
PointT<long> NegatedAlongAxis(const Splitter* s, PointT<long> delta) {
  (s->IsVertical() ? delta.x : delta.y) = -s->AlongAxis(delta);
  return delta;
}

// The two sides of a splitter's location at its split line.
void SplitSides(const Splitter* s, RectT<long>& first, RectT<long>& second) {
  // The placement is an absolute pixel, not an offset. A vertical splitter at x 10, width 200,
  // with its line at 70 gives a first side 60 wide and a second side from 70, 140 wide. Unlike
  // SplitAt, nothing is clamped here, so the line has to lie within the location.
  const RectT<long>& r = s->GetLocation();
  const long p = s->GetPixelPlacement();
  first = r;
  second = r;
  if (s->IsVertical()) {
    first.width = p - r.x;
    second.x = p;
    second.width = r.width - (p - r.x);
  } else {
    first.height = p - r.y;
    second.y = p;
    second.height = r.height - (p - r.y);
  }
}

}  // namespace

// Remembers minimum sizes for the length of the outermost fit or visibility pass. A fit asks for a
// subtree's minimum only before it places any frame of that subtree, and a visibility pass only
// before it changes any side flag inside that subtree, so within one of them a remembered size is
// the one the plain computation would give. Nodes remember against their own manager: the nodes
// of a preview keep the window's, so both are entered.
class LayoutManager::MinimumSizeScope {
 public:
  MinimumSizeScope(const LayoutManager* manager, const LayoutManager* nodesManager) {
    // The setting is read only on entry. If it is off, both slots stay null and the destructor
    // does nothing, so switching it while a scope is open cannot unbalance the depth counts.
    if (!gMinimumSizeCaching) return;
    mManagers[0] = manager;
    if (nodesManager != manager) mManagers[1] = nodesManager;
    for (const LayoutManager* m : mManagers) {
      // Only the outermost scope draws a new stamp; nested ones go on under it, which is what lets
      // sizes be shared through a whole recursive pass. The counter starts at 1, so 0 can stand
      // for no open scope.
      if (m != nullptr && m->mMinimumScopeDepth++ == 0) m->mMinimumScopeStamp = gNextMinimumStamp++;
    }
  }
  ~MinimumSizeScope() {
    for (const LayoutManager* m : mManagers) {
      if (m != nullptr && --m->mMinimumScopeDepth == 0) m->mMinimumScopeStamp = 0;
    }
  }
  // A copy would lower the depth a second time and end the outer scope early.
  MinimumSizeScope(const MinimumSizeScope&) = delete;
  MinimumSizeScope& operator=(const MinimumSizeScope&) = delete;

 private:
  const LayoutManager* mManagers[2] = {nullptr, nullptr};
};

void LayoutManager::SetMinimumSizeCaching(bool enabled) { gMinimumSizeCaching = enabled; }

// ---------------------------------------------------------------------------------------------
// Construction and plain queries

LayoutManager::LayoutManager(LayoutManagerHostInterface* host) : mHost(host), mRoot(new Splitter(this, false)) {}

// Builds a preview manager around an existing sentinel and takes ownership of it, since the
// destructor frees the tree. Border size and splitter half-width come from the source so that the
// preview splits space the same way. Static border frames are not taken over, so rect must already
// exclude them.
LayoutManager::LayoutManager(const LayoutManager* source, LayoutManagerHostInterface* host, Splitter* root,
                             const RectT<long>& rect)
    : mHost(host),
      mRoot(root),
      mContainingRect(rect),
      mBorderSize(source->mBorderSize),
      mSplitterHalfWidth(source->mSplitterHalfWidth) {
  if (mRoot->GetLayoutManager() != nullptr) mRoot->SetLayoutManager(this);
}

// The tree goes first because DeleteTree still walks over the placeholders hanging in it; they are
// freed from their own list afterwards. Frames in the border and hidden lists are only forgotten.
LayoutManager::~LayoutManager() {
  DeleteTree();
  for (LayoutManagerElement* p : mPlaceholders) delete p;
  mPlaceholders.clear();
  mStaticBorderFrames.clear();
  mHiddenByMaximizing.clear();
}

// Leaves mRoot null. The caller must set a new sentinel at once, as SwapRoot does, or be
// destroying the manager, because GetRoot dereferences it.
void LayoutManager::DeleteTree() {
  // Collect first: deleting a preview splitter deletes the frames it made.
  std::vector<Splitter*> splitters;
  auto collect = [&](LayoutManagerElement* n) {
    if (Splitter* s = AsSplitter(n)) splitters.push_back(s);
  };
  Walk(mRoot->GetLeftOrTop(), collect);
  Walk(mRoot->GetRightOrBottom(), collect);
  splitters.push_back(mRoot);
  // Frames belong to their windows and outlive these splitters; they must not name them. A frame
  // that another tree holds already names a splitter of that tree.
  for (Splitter* s : splitters) {
    for (LayoutManagerElement* c : {s->GetLeftOrTop(), s->GetRightOrBottom()}) {
      if (c != nullptr && c->GetParent() == s && dynamic_cast<Frame*>(c) != nullptr) c->SetParent(nullptr);
    }
  }
  for (Splitter* s : splitters) delete s;
  mRoot = nullptr;
}

LayoutManagerElement* LayoutManager::GetRoot() const { return mRoot->GetLeftOrTop(); }

Frame* LayoutManager::GetStaticBorderFrame(InsertionType side) const {
  const auto it = mStaticBorderFrames.find(side);
  return it == mStaticBorderFrames.end() ? nullptr : it->second;
}

// Without a host, layout and snapping count as disabled and the tab minimums are 0.
bool LayoutManager::LayoutEnabled() const { return mHost != nullptr && mHost->GetLayoutEnabled(); }
bool LayoutManager::SplitterSnappingEnabled() const { return mHost != nullptr && mHost->GetSplitterSnappingEnabled(); }
long LayoutManager::GetTabMinHeight() const { return mHost != nullptr ? mHost->GetTabMinHeight() : 0; }
long LayoutManager::GetTabMinWidth() const { return mHost != nullptr ? mHost->GetTabMinWidth() : 0; }

// A node answers to its own manager when it has one, which need not be this one: nodes in a
// preview can name the window's manager. A null node, or one without a manager, falls back to
// this.
const LayoutManager* LayoutManager::ManagerOf(const LayoutManagerElement* node) const {
  const LayoutManager* m = node != nullptr ? node->GetLayoutManager() : nullptr;
  return m != nullptr ? m : this;
}

// Starts below the sentinel and leaves out splitters that are not visible, whereas GetFrames
// returns hidden frames too.
std::vector<Splitter*> LayoutManager::GetSplitters() const {
  std::vector<Splitter*> result;
  Walk(GetRoot(), [&](LayoutManagerElement* n) {
    Splitter* s = AsSplitter(n);
    if (s != nullptr && s->IsVisible()) result.push_back(s);
  });
  return result;
}

std::vector<Frame*> LayoutManager::GetFrames() const {
  std::vector<Frame*> result;
  Walk(GetRoot(), [&](LayoutManagerElement* n) {
    if (auto* f = dynamic_cast<Frame*>(n)) result.push_back(f);
  });
  return result;
}

// For a vertical splitter a match has the same top and bottom, for a horizontal one the same left
// and right. Locations from y 0 to 600 and from y 0 to 400 therefore do not match for a vertical
// splitter.
std::vector<Splitter*> LayoutManager::FindAllSplittersInSameRowCol(const Splitter* splitter) const {
  std::vector<Splitter*> result;
  const RectT<long>& r = splitter->GetLocation();
  Walk(mRoot, [&](LayoutManagerElement* n) {
    Splitter* s = AsSplitter(n);
    if (s == nullptr || s == splitter || !s->IsVisible()) return;
    const RectT<long>& o = s->GetLocation();
    const bool same = splitter->IsVertical() ? (o.y == r.y && o.y + o.height == r.y + r.height)
                                             : (o.x == r.x && o.x + o.width == r.x + r.width);
    if (same) result.push_back(s);
  });
  return result;
}

// The first placeholder in list order wins if several hold the same tab type.
FrameDataProxy* LayoutManager::FindFrameForReanimation(const kivcore::UTF8String& tabType) const {
  for (LayoutManagerElement* e : mPlaceholders) {
    auto* p = dynamic_cast<FrameDataProxy*>(e);
    if (p == nullptr) continue;
    for (const TabData& d : p->GetStoredTabData()) {
      if (d.first == tabType) return p;
    }
  }
  return nullptr;
}

FrameDataProxy* LayoutManager::FindFrameForReanimation(const Frame* frame) const {
  for (LayoutManagerElement* e : mPlaceholders) {
    auto* p = dynamic_cast<FrameDataProxy*>(e);
    if (p != nullptr && p->IsTied() && p->GetTiedFrame() == frame) return p;
  }
  return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Layout and fitting

void LayoutManager::Layout(const RectT<long>& rect, bool refit, bool updateVisibility, bool keepPrevious) {
  // An empty rectangle is ignored and mContainingRect keeps its last usable value, so the next
  // size change is measured from there.
  if (!LayoutEnabled() || rect.width <= 0 || rect.height <= 0) return;
  // Has to be taken before mContainingRect is overwritten. Going from 800 by 600 to 1000 by 600
  // gives (200, 0).
  PointT<long> delta(rect.width - mContainingRect.width, rect.height - mContainingRect.height);
  mContainingRect = rect;
  const RectT<long> rest = CutStaticBorderFrames(rect, true);

  // The maximised frame takes all the room left by the border frames and the tree is not fitted,
  // so splitter locations and side flags stay as they were until the maximise ends and Layout runs
  // again.
  if (mMaximizedFrame != nullptr) {
    mMaximizedFrame->SetSizeAndPos(ConstructFrameZones(rest));
    return;
  }
  if (updateVisibility) UpdateVisibility(mRoot, false);
  // A zero change is passed as null, which means something else further down: with a delta, a side
  // moves towards its target by no more than that delta, while with null it goes all the way.
  FitNodeToRect(GetRoot(), rest, rest, refit, true, keepPrevious, delta == PointT<long>(0, 0) ? nullptr : &delta);
}

// With place false this only measures, which the previews use to find where the tree lies. For a
// 1000 by 800 rectangle at the origin, a top frame of minimum height 30, a bottom one of 20 and a
// left one of minimum width 50, the rest is (50, 30) with size 950 by 750. Top and bottom are cut
// first, so they span the full width and the side frames fit between them.
RectT<long> LayoutManager::CutStaticBorderFrames(const RectT<long>& rect, bool place) const {
  RectT<long> rest = rect;
  auto give = [&](Frame* f, const RectT<long>& piece) {
    if (place) f->SetSizeAndPos(ConstructFrameZones(piece));
  };
  // The top frame, and the left one when it serves as a second top frame, take the top of the rest
  // (which is all of rect for the first).
  auto cutTop = [&](InsertionType side) {
    if (Frame* f = GetStaticBorderFrame(side)) {
      const PointT<long> m = f->GetMinimumSize();
      give(f, RectT<long>(rest.x, rest.y, rest.width, m.y));
      rest.y += m.y;
      rest.height -= m.y;
    }
  };
  cutTop(kInsertTop);
  if (mLeftStaticBorderAsSecondTop) cutTop(kInsertLeft);
  if (Frame* bottom = GetStaticBorderFrame(kInsertBottom)) {
    const PointT<long> m = bottom->GetMinimumSize();
    give(bottom, RectT<long>(rest.x, rect.y + rect.height - m.y, rest.width, m.y));
    rest.height -= m.y;
  }
  if (!mLeftStaticBorderAsSecondTop) {
    if (Frame* left = GetStaticBorderFrame(kInsertLeft)) {
      const PointT<long> m = left->GetMinimumSize();
      give(left, RectT<long>(rest.x, rest.y, m.x, rest.height));
      rest.x += m.x;
      rest.width -= m.x;
    }
    if (Frame* right = GetStaticBorderFrame(kInsertRight)) {
      const PointT<long> m = right->GetMinimumSize();
      give(right, RectT<long>(rect.x + rect.width - m.x, rest.y, m.x, rest.height));
      rest.width -= m.x;
    }
  }
  return rest;
}

void LayoutManager::ReLayout(bool refit, bool updateVisibility, bool keepPrevious) {
  Layout(mContainingRect, refit, updateVisibility, keepPrevious);
}

// Returns whether the subtree shows a frame, working from the leaves up. Frames also get fresh
// constraint sizes here, and splitters lose their constrained mark so that the next refit may move
// them. A placeholder or a null child yields false, which closes its side. The clear argument
// reaches only a frame passed in directly, since the recursion passes false.
bool LayoutManager::UpdateVisibility(LayoutManagerElement* node, bool clear) {
  MinimumSizeScope scope(this, ManagerOf(node));
  if (auto* f = dynamic_cast<Frame*>(node)) {
    if (clear) {
      f->ClearConstraintSize();
    } else {
      f->SetConstraintSize(true);
    }
    return f->IsFrameShown();
  }
  if (Splitter* s = AsSplitter(node)) {
    // Saved before the recursion changes any side flag below, the order MinimumSizeScope relies
    // on.
    s->SavePlacementState();
    s->SetConstrained(false);
    // Both sides are updated in separate statements. Joined by || in one expression, the second
    // would be skipped whenever the first shows a frame, leaving its flags and constraints stale.
    s->SetLeftOrTopVisible(UpdateVisibility(s->GetLeftOrTop(), false));
    s->SetRightOrBottomVisible(UpdateVisibility(s->GetRightOrBottom(), false));
    return s->IsLeftOrTopSubtreeVisible() || s->IsRightOrBottomSubtreeVisible();
  }
  return false;
}

// The zones come from the frame's own manager, so that manager's containing rectangle decides
// which edges count as outer borders.
void LayoutManager::PlaceFrame(const RectT<long>& rect, Frame* frame) {
  const LayoutManager* m = ManagerOf(frame);
  if (!m->LayoutEnabled()) return;
  frame->SetSizeAndPos(m->ConstructFrameZones(rect));
}

// The rectangles are taken by value because callers pass a node's own GetLocation, which the fit
// overwrites. Placeholders and null nodes take no rectangle.
void LayoutManager::FitNodeToRect(LayoutManagerElement* node, RectT<long> rect, RectT<long> outer, bool refit,
                                  bool preferLeftOrTop, bool keepPrevious, PointT<long>* sizeDelta) {
  if (node == nullptr || !ManagerOf(node)->LayoutEnabled()) return;
  MinimumSizeScope scope(this, ManagerOf(node));
  if (auto* f = dynamic_cast<Frame*>(node)) {
    PlaceFrame(rect, f);
  } else if (Splitter* s = AsSplitter(node)) {
    FitSplitterToRect(s, rect, outer, refit, preferLeftOrTop, keepPrevious, sizeDelta);
  }
}

// Moves or keeps the split line, then hands each side its part. The line is kept at its previous
// pixel when keepPrevious asks for it, or during a drag when either side can stretch; otherwise it
// moves only on a refit. When just one side shows a frame, that side gets the whole rectangle and
// the line plays no part.
void LayoutManager::FitSplitterToRect(Splitter* s, RectT<long> rect, RectT<long> outer, bool refit,
                                      bool preferLeftOrTop, bool keepPrevious, PointT<long>* sizeDelta) {
  const LayoutManager* m = ManagerOf(s);
  if (!m->LayoutEnabled()) return;
  const bool dragging = m->GetUserAdjustingSplitter();
  const bool vertical = s->IsVertical();
  const bool alongY = !vertical;
  LayoutManagerElement* a = s->GetLeftOrTop();
  LayoutManagerElement* b = s->GetRightOrBottom();

  PointT<long> deltaA;
  PointT<long> deltaB;
  PointT<long>* toA = nullptr;
  PointT<long>* toB = nullptr;
  if (sizeDelta != nullptr) {
    deltaB = NegatedAlongAxis(s, *sizeDelta);
    toA = sizeDelta;
    toB = &deltaB;
  }

  const RectT<long>& old = s->GetLocation();
  // Must be evaluated before SetLocation, because old refers to the splitter's own location. On a
  // first fit the state is saved again, as anything saved earlier belonged to an empty location.
  const bool firstFit = old.width == 0 && old.height == 0;
  s->SetLocation(rect);
  if (firstFit) s->SavePlacementState();

  if (s->IsVisible()) {
    const bool keep = keepPrevious || (dragging && (a->IsStretchy(alongY) || b->IsStretchy(alongY)));
    if (keep) {
      s->SetPixelPlacement(s->GetPrevPixelPlacement());
      // Marks the line as settled, so that a later FitSplitterPlacement returns without moving it.
      s->SetConstrained(true);
    } else if (refit) {
      long prevA = 0;
      long prevB = 0;
      // With a resize, each child is told how much its own side really changed, not the parent's
      // change. If a width of 400, split 150 and 250, grows to 500 and the left side is fixed at
      // 150, the new sizes are 150 and 350, so the children receive 0 and 100 along the axis.
      if (sizeDelta != nullptr) s->GetPrevPlacementSizes(prevA, prevB);
      FitSplitterPlacement(s, a, b, s->GetLocation(), sizeDelta, preferLeftOrTop);
      if (sizeDelta != nullptr) {
        long newA = 0;
        long newB = 0;
        s->GetPlacementSizes(newA, newB);
        deltaA = *sizeDelta;
        deltaB = *sizeDelta;
        (vertical ? deltaA.x : deltaA.y) = newA - prevA;
        (vertical ? deltaB.x : deltaB.y) = newB - prevB;
        toA = &deltaA;
        toB = &deltaB;
      }
    }
    // Outside a drag, keepPrevious goes down unchanged. During a drag it reaches a child only if
    // this splitter has the same orientation as its parent and the child has it too; at a change
    // of orientation the children are fitted afresh.
    bool pass = keepPrevious;
    if (dragging) pass = s->SameOrientation(s->GetParent()) ? keepPrevious : false;
    const bool keepA = (s->SameOrientation(a) || !dragging) ? pass : false;
    const bool keepB = (s->SameOrientation(b) || !dragging) ? pass : false;

    RectT<long> rectA;
    RectT<long> rectB;
    SplitSides(s, rectA, rectB);
    FitNodeToRect(a, rectA, outer, refit, preferLeftOrTop, keepA, toA);
    FitNodeToRect(b, rectB, outer, refit, preferLeftOrTop, keepB, toB);
  } else if (s->IsLeftOrTopSubtreeVisible()) {
    FitNodeToRect(a, rect, outer, refit, preferLeftOrTop, keepPrevious, toA);
  } else if (s->IsRightOrBottomSubtreeVisible()) {
    FitNodeToRect(b, rect, outer, refit, preferLeftOrTop, keepPrevious, toB);
  }
}

// Limits one change by another: (100, 30) gives 30 and (-20, -50) gives -20, while opposite signs
// such as (100, -30), or a zero, give 0.
long LayoutManager::ClampSameSign(long a, long b) {
  if (a == 0 || b == 0 || (a < 0) != (b < 0)) return 0;
  return std::labs(a) <= std::labs(b) ? a : b;
}

// Picks one side to size and lets the other take the remainder. The t values are targets, the
// constraint sizes of sides that cannot stretch; the u values are the constraint sizes of sides
// that can. Nothing moves if the line is already constrained, if a resize leaves this axis
// unchanged, or if both sides can stretch. The previous sizes must have been saved beforehand,
// since each step starts from them.
void LayoutManager::FitSplitterPlacement(Splitter* s, LayoutManagerElement* a, LayoutManagerElement* b,
                                         const RectT<long>& r, const PointT<long>* sizeDelta, bool preferLeftOrTop) {
  const bool vertical = s->IsVertical();
  const bool alongY = !vertical;
  const long extent = s->AxisExtent(r);
  const long origin = s->AxisOrigin(r);
  long prevA = 0;
  long prevB = 0;
  s->GetPrevPlacementSizes(prevA, prevB);
  const long axisDelta = sizeDelta != nullptr ? s->AlongAxis(*sizeDelta) : 0;

  if (s->GetConstrained()) return;
  if (sizeDelta != nullptr && axisDelta == 0) return;
  const bool stretchyA = a->IsStretchy(alongY);
  const bool stretchyB = b->IsStretchy(alongY);
  if (stretchyA && stretchyB) return;

  PointT<long> constraintA;
  PointT<long> constraintB;
  a->GetConstraintSize(constraintA);
  b->GetConstraintSize(constraintB);
  // Both sizes start at zero, and a node that writes nothing, such as a FrameDataProxy, keeps
  // zero, which reads as no target below.
  const long cA = s->AlongAxis(constraintA);
  const long cB = s->AlongAxis(constraintB);
  long tA = stretchyA ? 0 : cA;
  long tB = stretchyB ? 0 : cB;
  const long uA = stretchyA ? cA : 0;
  const long uB = stretchyB ? cB : 0;

  bool setA = preferLeftOrTop;
  if (tA != 0 && tB != 0) {
    // Both targets stand.
  } else if (tA != 0) {
    setA = true;
  } else if (tB != 0) {
    setA = false;
  } else if (extent < uA + uB) {
    if (preferLeftOrTop) {
      tA = uA;
      setA = true;
    } else {
      tB = uB;
      setA = false;
    }
  } else {
    // There is room enough, so the previous fraction is applied to the new extent. If that would
    // leave the second side less than uB, the spare room is halved instead: extent 500, uA 0, uB
    // 200 and k 350 need 550, so tA becomes 0 + (500 - 200 - 0) / 2 = 150.
    const long k = s->CalcPixelPlacement(s->GetPrevPlacement(), r) - origin;
    tA = extent < uB + k ? uA + (extent - uB - uA) / 2 : k;
    setA = true;
  }
  const long dA = tA != 0 ? tA - prevA : 0;
  const long dB = tB != 0 ? tB - prevB : 0;

  // A resize is steered away from the side it would harm. If the side not chosen so far is already
  // on its target, or the change would push it further off, that side is set instead and the other
  // absorbs the change. With A at 150 on a target of 150 and a change of 100, A stays at 150 and B
  // grows.
  if (sizeDelta != nullptr) {
    if (!setA) {
      if (dA == 0 || (dA - axisDelta != 0 && std::labs(dA - axisDelta) > std::labs(dA))) setA = true;
    } else {
      if (dB == 0 || (dB - axisDelta != 0 && std::labs(dB - axisDelta) > std::labs(dB))) setA = false;
    }
  }

  // At size 150 with target 200, a resize of 30 gives 180, one of -30 leaves 150, and no resize at
  // all gives 200.
  auto grow = [&](long prev, long d) { return prev + (sizeDelta != nullptr ? ClampSameSign(axisDelta, d) : d); };
  // A side without a target leaves the setting to the other side.
  if ((setA ? tA : tB) == 0) setA = !setA;
  if ((setA ? tA : tB) == 0) return;
  const long n = setA ? grow(prevA, dA) : grow(prevB, dB);
  // A size equal to the whole extent would leave the other side nothing, so the line stays where
  // it is.
  if (n == extent) return;
  // The line is stored from the left or top. With extent 500 and the second side set to 120, it
  // lies 380 past the origin.
  const long leftOrTopSize = setA ? n : extent - n;
  s->SetPixelPlacement(origin + leftOrTopSize);
  s->SetPlacement(s->GetPlacement());
  // Holds the line through further fits until UpdateVisibility clears the mark.
  s->SetConstrained(true);
}

// Fits one side again inside the splitter's present location without moving its line. If the
// splitter is not visible, the child gets the whole location. For the second side the change is
// negated along the axis in a local copy, so the caller's value is untouched.
void LayoutManager::LayoutSplitterChild(Splitter* s, LayoutManagerElement* child, bool refit, bool isLeftOrTop,
                                        bool preferLeftOrTop, bool keepPrevious, bool updateNow,
                                        PointT<long>* sizeDelta) {
  if (!LayoutEnabled()) return;
  RectT<long> first = s->GetLocation();
  RectT<long> second = first;
  if (s->IsVisible()) SplitSides(s, first, second);
  if (isLeftOrTop) {
    FitNodeToRect(child, first, mContainingRect, refit, preferLeftOrTop, keepPrevious, sizeDelta);
  } else {
    PointT<long> negated;
    if (sizeDelta != nullptr) negated = NegatedAlongAxis(s, *sizeDelta);
    FitNodeToRect(child, second, mContainingRect, refit, preferLeftOrTop, keepPrevious,
                  sizeDelta != nullptr ? &negated : nullptr);
  }
  if (updateNow && mHost != nullptr) mHost->UpdateNow();
}

// Here sizeDelta must not be null. Each side gets its own copy because the fit passes the pointer
// on to deeper nodes. The left or top child is fitted preferring its right or bottom part and the
// other child the reverse, so in nested splitters of the same orientation the parts beside this
// line are preferred. The host is updated once, after both sides are placed.
void LayoutManager::LayoutSplitterChildren(Splitter* s, bool refit, bool keepLeftOrTop, bool keepRightOrBottom,
                                           PointT<long>* sizeDelta) {
  if (!LayoutEnabled()) return;
  PointT<long> first = *sizeDelta;
  LayoutSplitterChild(s, s->GetLeftOrTop(), refit, true, false, keepLeftOrTop, false, &first);
  PointT<long> second = *sizeDelta;
  LayoutSplitterChild(s, s->GetRightOrBottom(), refit, false, true, keepRightOrBottom, false, &second);
  if (mHost != nullptr) mHost->UpdateNow();
}

// ---------------------------------------------------------------------------------------------
// Zones

FrameZones LayoutManager::ConstructFrameZones(const RectT<long>& r) const {
  FrameZones zones;
  const RectT<long>& c = mContainingRect;
  RectT<long> inner = r;
  RectT<long> before;
  RectT<long> after;

  long d = r.x == c.x ? mBorderSize : mSplitterHalfWidth;
  zones.SetEdgeSize(0, d);
  SplitAt(r, r.x + d, true, before, after);
  zones[0] = before;
  inner.Intersect(after);

  d = r.y == c.y ? mBorderSize : mSplitterHalfWidth;
  zones.SetEdgeSize(1, d);
  SplitAt(r, r.y + d, false, before, after);
  zones[1] = before;
  inner.Intersect(after);

  d = r.x + r.width == c.x + c.width ? mBorderSize : mSplitterHalfWidth;
  zones.SetEdgeSize(2, d);
  SplitAt(r, r.x + r.width - d, true, before, after);
  zones[2] = after;
  inner.Intersect(before);

  d = r.y + r.height == c.y + c.height ? mBorderSize : mSplitterHalfWidth;
  zones.SetEdgeSize(3, d);
  SplitAt(r, r.y + r.height - d, false, before, after);
  zones[3] = after;
  inner.Intersect(before);

  zones[4] = inner;
  zones[5] = r;
  return zones;
}

// Insets come in the order top, left, bottom, right, and missing ones count as 0. The four side
// zones are trapezoids that meet along the corner diagonals around the centre. The top inset moves
// only the tab zone, not the panel zones.
std::vector<DropZone> LayoutManager::GetDropZones(Frame* frame, const RectT<long>& rect,
                                                  const std::vector<long>& insets) {
  const long top = insets.size() > 0 ? insets[0] : 0;
  const long left = insets.size() > 1 ? insets[1] : 0;
  const long bottom = insets.size() > 2 ? insets[2] : 0;
  const long right = insets.size() > 3 ? insets[3] : 0;

  RectT<long> p = frame->FrameRectToTabPanelRect(rect);
  // Taken before the insets are applied. A panel of 400 by 200 gives min(80, 40, 50) = 40; large
  // panels stop at 50.
  const double edge = std::min({0.2 * static_cast<double>(p.width), 0.2 * static_cast<double>(p.height), 50.0});
  const long e = static_cast<long>(edge);
  p.x += left;
  p.width -= left + right;
  p.height -= bottom;
  const long x = p.x;
  const long y = p.y;
  const long w = p.width;
  const long h = p.height;
  using Poly = std::vector<PointT<long>>;
  std::vector<DropZone> zones;
  zones.reserve(6);
  zones.emplace_back(this, Poly{{x, y}, {x + e, y + e}, {x + w - e, y + e}, {x + w, y}}, DropZone::kTop, frame);
  zones.emplace_back(this, Poly{{x, y}, {x + e, y + e}, {x + e, y + h - e}, {x, y + h}}, DropZone::kLeft, frame);
  zones.emplace_back(this, Poly{{x, y + h}, {x + e, y + h - e}, {x + w - e, y + h - e}, {x + w, y + h}},
                     DropZone::kBottom, frame);
  zones.emplace_back(this, Poly{{x + w, y + h}, {x + w - e, y + h - e}, {x + w - e, y + e}, {x + w, y}},
                     DropZone::kRight, frame);
  zones.emplace_back(this,
                     Poly{{x + e, y + e}, {x + w - e, y + e}, {x + w - e, y + h - e}, {x + e, y + h - e}, {x + e, y + e}},
                     DropZone::kCenter, frame);
  RectT<long> t = frame->FrameRectToTabWellRect(rect);
  t.y += top;
  t.height -= top;
  t.x += left;
  t.width -= left + right;
  zones.emplace_back(this, Poly{{t.x, t.y}, {t.x + t.width, t.y}, {t.x + t.width, t.y + t.height}, {t.x, t.y + t.height}},
                     DropZone::kTab, frame);
  return zones;
}

// ---------------------------------------------------------------------------------------------
// Editing

Splitter* LayoutManager::FindVisibleAncestorSplitter(LayoutManagerElement* node, bool* fromLeftOrTop) const {
  LayoutManagerElement* child = node;
  for (Splitter* s = child != nullptr ? AsSplitter(child->GetParent()) : nullptr; s != nullptr;
       child = s, s = AsSplitter(s->GetParent())) {
    if (s->IsVisible()) {
      if (fromLeftOrTop != nullptr) *fromLeftOrTop = s->GetLeftOrTop() == child;
      return s;
    }
  }
  return nullptr;
}

// Finds the outermost splitter of the same orientation that can be reached without crossing a
// visible splitter of the other one. Invisible ones of the other orientation are passed over, as
// they draw no line. The climb ends below the sentinel, so the sentinel is not returned in place
// of a real splitter.
Splitter* LayoutManager::FindMajorSplitter(Splitter* splitter) const {
  Splitter* best = splitter;
  for (Splitter* p = AsSplitter(splitter->GetParent()); p != nullptr && p->GetParent() != nullptr;
       p = AsSplitter(p->GetParent())) {
    if (p->IsVertical() == splitter->IsVertical()) {
      best = p;
    } else if (p->IsVisible()) {
      break;
    }
  }
  return best;
}

// Rotates s upwards until it stands where its major splitter stood, so that its line spans the
// major's whole area. Frames keep their order on screen and the lines keep their pixels.
void LayoutManager::MajorizeSplitter(Splitter* s) {
  UpdateVisibility(mRoot, false);
  // While a frame is maximised the other frames are hidden and their lines cannot be kept where
  // they are; fitting the rotated subtree would also put the maximised frame back into its cell.
  // Nothing drags then, so the tree stays as it is.
  if (mMaximizedFrame != nullptr) return;
  Splitter* major = FindMajorSplitter(s);
  if (major == s) return;
  // The parent and the rectangle are taken now, the rectangle as a copy, because the rotations
  // relink the major splitter and swap its location.
  LayoutManagerElement* stop = major->GetParent();
  const RectT<long> target = major->GetLocation();
  UpdateVisibility(major, false);
  // Each round lifts s one level. When s is the right child, p(A, s(x, B)) becomes s(p(A, x), B):
  // the middle subtree x changes hands and the order A, x, B stays. The other branch mirrors this.
  while (s->GetParent() != stop) {
    Splitter* p = AsSplitter(s->GetParent());
    Splitter* g = AsSplitter(p->GetParent());
    LayoutManagerElement* x = nullptr;
    if (p->GetRightOrBottom() == s) {
      x = s->GetLeftOrTop();
      s->SetLeftOrTop(p);
      p->SetRightOrBottom(x);
    } else {
      x = s->GetRightOrBottom();
      s->SetRightOrBottom(p);
      p->SetLeftOrTop(x);
    }
    s->SetParent(g);
    p->SetParent(s);
    if (x != nullptr) x->SetParent(p);
    if (g != nullptr) {
      if (g->GetRightOrBottom() == p) {
        g->SetRightOrBottom(s);
      } else if (g->GetLeftOrTop() == p) {
        g->SetLeftOrTop(s);
      }
    }
    const RectT<long> location = s->GetLocation();
    s->SetLocation(p->GetLocation());
    p->SetLocation(location);
  }
  if (LayoutEnabled()) {
    // Fits with keepPrevious set, so the lines return to their saved pixels. That marks them
    // constrained, and the UpdateVisibility after it clears the marks and renews the side flags
    // for the new shape.
    FitNodeToRect(s, target, mContainingRect, true, true, true, nullptr);
    UpdateVisibility(s, false);
  }
}

bool LayoutManager::SubtreeShowsFrame(const LayoutManagerElement* node) const {
  if (const auto* f = dynamic_cast<const Frame*>(node)) return f->IsFrameShown();
  if (const Splitter* s = AsSplitter(node)) return SubtreeShowsFrame(s->GetLeftOrTop()) || SubtreeShowsFrame(s->GetRightOrBottom());
  return false;
}

// An empty tree takes the frame directly under the sentinel. If the tree shows a frame, nothing
// happens at all, not even a layout. If it holds only hidden frames or placeholders, it is kept as
// the lower side of a new horizontal splitter, so those places can still be found later.
void LayoutManager::SetRootFrame(Frame* frame, const RectT<long>& rect) {
  LayoutManagerElement* root = GetRoot();
  if (root == nullptr) {
    mRoot->SetLeftOrTop(frame);
    frame->SetParent(mRoot);
  } else {
    // Decided from the tree rather than from the sentinel's side flag, which edits made while
    // layout was disabled leave stale.
    if (SubtreeShowsFrame(root)) return;
    auto* s = new Splitter(this, false);
    s->SetParent(mRoot);
    mRoot->ReplaceElement(root, s);
    s->SetLeftOrTop(frame);
    frame->SetParent(s);
    s->SetRightOrBottom(root);
    root->SetParent(s);
  }
  frame->SetLayoutManager(this);
  Layout(rect, false, true, false);
}

// The frame goes into the side map, not into the tree, and replaces any earlier one on that side.
// With layoutNow false the change shows at the next layout; otherwise the tree's lines keep their
// pixels.
void LayoutManager::SetStaticBorderFrame(Frame* frame, const RectT<long>& rect, InsertionType side, bool layoutNow) {
  mStaticBorderFrames[side] = frame;
  if (layoutNow) Layout(rect, false, true, true);
}

// Puts a new splitter in the sibling's place, with the sibling and the new frame as its two sides.
// Left and right insertion make a vertical splitter, the other kinds a horizontal one. Running
// UpdateVisibility first saves the placements as they were before the edit.
void LayoutManager::AddFrame(Frame* relativeTo, InsertionType side, Frame* newFrame) {
  newFrame->SetLayoutManager(this);
  UpdateVisibility(mRoot, false);
  if (mMaximizedFrame != nullptr) SetMaximizedFrame(nullptr);

  Splitter* parent = relativeTo != nullptr ? AsSplitter(relativeTo->GetParent()) : nullptr;
  LayoutManagerElement* sibling = relativeTo;
  if (parent == nullptr) {
    // Beside the whole tree, also for a relative frame that is not in it.
    parent = mRoot;
    sibling = GetRoot();
  }
  if (sibling == nullptr) {
    // An empty tree: the frame becomes the root, as SetRootFrame would make it.
    mRoot->SetLeftOrTop(newFrame);
    newFrame->SetParent(mRoot);
    Layout(mContainingRect, false, true, false);
    return;
  }

  auto* s = new Splitter(this, side == kInsertLeft || side == kInsertRight);
  parent->ReplaceElement(sibling, s);
  s->SetParent(parent);
  sibling->SetParent(s);
  if (side == kInsertTop || side == kInsertLeft) {
    s->SetLeftOrTop(newFrame);
    s->SetRightOrBottom(sibling);
  } else {
    s->SetLeftOrTop(sibling);
    s->SetRightOrBottom(newFrame);
  }
  newFrame->SetParent(s);
  LayoutNewFrame(newFrame);
}

// Gives a newly linked frame its size. The first layout refreshes the visibility, the second
// refits with the lines kept, and then the nearest visible splitter is majorized, so that only its
// area has to give way to the new frame. Returns false only if no visible splitter lies above the
// frame.
bool LayoutManager::LayoutNewFrame(Frame* frame) {
  if (!LayoutEnabled()) return true;
  Splitter* a = FindVisibleAncestorSplitter(frame, nullptr);
  if (a == nullptr) {
    Layout(mContainingRect, false, false, false);
    return false;
  }
  Layout(mContainingRect, false, true, false);
  Layout(mContainingRect, true, false, true);
  MajorizeSplitter(a);

  bool aFromLeftOrTop = false;
  Splitter* p = a == mRoot ? nullptr : FindVisibleAncestorSplitter(a, &aFromLeftOrTop);

  bool frameFromLeftOrTop = false;
  if (Splitter* b = FindVisibleAncestorSplitter(frame, &frameFromLeftOrTop)) {
    RectT<long> first;
    RectT<long> second;
    SplitSides(b, first, second);
    PlaceFrame(frameFromLeftOrTop ? first : second, frame);
  }
  // Uses the greatest snap size, where UpdateVisibility would use the nearest. It must come after
  // MajorizeSplitter, which runs UpdateVisibility and would overwrite the constraint.
  frame->SetConstraintSize(false);

  // Refits only the part of the tree that holds the new frame: one side of the next visible
  // splitter above, or the splitter's own location if there is none.
  if (p != nullptr && p != mRoot) {
    LayoutSplitterChild(p, a, true, aFromLeftOrTop, true, false, true, nullptr);
  } else {
    FitNodeToRect(a, a->GetLocation(), mContainingRect, true, true, false, nullptr);
  }
  return true;
}

void LayoutManager::RemoveFrame(Frame* frame, bool leavePlaceholder, bool tied) {
  if (mMaximizedFrame != nullptr) SetMaximizedFrame(nullptr);
  Splitter* p = AsSplitter(frame->GetParent());
  if (p == nullptr) return;  // not in a tree
  Splitter* g = AsSplitter(p->GetParent());
  Splitter* visible = FindVisibleAncestorSplitter(frame, nullptr);
  // Looked up while the frame still has its parents; once it is unlinked, the way up is lost.
  Splitter* major = visible != nullptr ? FindMajorSplitter(visible) : nullptr;
  const bool wasLeftOrTop = p->GetLeftOrTop() == frame;

  // The parent splitter stays, with the placeholder in the frame's slot and that side closed. A
  // tied placeholder stores only the removed tabs, since it can ask the living frame for the
  // hidden ones; an untied one stores visible, removed and hidden tabs, because it keeps no frame.
  if (leavePlaceholder) {
    TabDataList visibleTabs;
    TabDataList removedTabs;
    TabDataList hiddenTabs;
    frame->GetTabData(visibleTabs, removedTabs, hiddenTabs);
    FrameDataProxy* placeholder = nullptr;
    if (tied) {
      placeholder = new FrameDataProxy(this, frame, removedTabs);
    } else {
      TabDataList all = visibleTabs;
      all.insert(all.end(), removedTabs.begin(), removedTabs.end());
      all.insert(all.end(), hiddenTabs.begin(), hiddenTabs.end());
      placeholder = new FrameDataProxy(this, all);
    }
    placeholder->SetParent(p);
    mPlaceholders.push_back(placeholder);
    p->ReplaceElement(frame, placeholder);
    if (wasLeftOrTop) {
      p->SetLeftOrTopVisible(false);
    } else {
      p->SetRightOrBottomVisible(false);
    }
  } else {
    LayoutManagerElement* sibling = wasLeftOrTop ? p->GetRightOrBottom() : p->GetLeftOrTop();
    // Without a placeholder the parent splitter is dropped and the sibling moves up into its slot.
    // If the parent is the sentinel, or there is no sibling, the slot is just emptied.
    if (sibling != nullptr && g != nullptr) {
      g->ReplaceElement(p, sibling);
      sibling->SetParent(g);
      // The parent is about to leave the tree and may be freed, so the refit below needs another
      // splitter. Other candidates lie above it and survive.
      if (p == major) {
        Splitter* s = AsSplitter(sibling);
        major = s != nullptr ? FindMajorSplitter(s) : nullptr;
      }
      // A preview splitter still owns frames the preview reads; the preview frees it.
      if (dynamic_cast<PreviewSplitter*>(p) == nullptr) delete p;
    } else {
      p->ReplaceElement(frame, nullptr);
    }
  }
  // The frame has left the tree; it must not name a splitter that may be gone.
  frame->SetParent(nullptr);

  if (LayoutEnabled()) {
    Layout(mContainingRect, false, true, false);
    // After the general layout only the area of the major splitter is refitted, so lines elsewhere
    // are not pulled to new targets.
    if (major != nullptr) FitNodeToRect(major, major->GetLocation(), mContainingRect, true, true, false, nullptr);
  }
}

// Puts the frame into the placeholder's slot and frees the placeholder, so the caller must not use
// that pointer afterwards. No layout runs here except when a maximise has to be ended, so the
// caller has to lay out. A placeholder without a parent splitter is left alone.
void LayoutManager::ReanimateFrame(LayoutManagerElement* placeholder, Frame* frame) {
  if (mMaximizedFrame != nullptr) SetMaximizedFrame(nullptr);
  Splitter* p = AsSplitter(placeholder->GetParent());
  if (p == nullptr) return;
  frame->SetParent(p);
  if (p->GetLeftOrTop() == placeholder) {
    p->SetLeftOrTop(frame);
    p->SetLeftOrTopVisible(true);
  } else if (p->GetRightOrBottom() == placeholder) {
    p->SetRightOrBottom(frame);
    p->SetRightOrBottomVisible(true);
  }
  // If both sides now show, the other side was already open and the splitters above already count
  // this subtree. Otherwise the frame is the only thing shown here, and the sides above may still
  // be closed.
  if (!p->IsVisible()) MakePathVisible(p);
  mPlaceholders.remove(placeholder);
  delete placeholder;
}

// Opens the side on the path at each splitter going up. It can stop at the first one with both
// sides showing, because its other side was already counted further up.
void LayoutManager::MakePathVisible(Splitter* s) {
  LayoutManagerElement* child = s;
  for (Splitter* p = AsSplitter(s->GetParent()); p != nullptr; child = p, p = AsSplitter(p->GetParent())) {
    if (p->GetLeftOrTop() == child && !p->IsLeftOrTopSubtreeVisible()) p->SetLeftOrTopVisible(true);
    if (p->GetRightOrBottom() == child && !p->IsRightOrBottomSubtreeVisible()) p->SetRightOrBottomVisible(true);
    if (p->IsVisible()) break;
  }
}

// Passing null ends the maximise. Only frames that were shown are recorded, so ending it does not
// reveal frames hidden for other reasons. Border frames outside the tree stay as they are.
void LayoutManager::SetMaximizedFrame(Frame* frame) {
  // Show what an earlier maximise hid before another frame hides them again, so none is lost.
  if (frame == nullptr || mMaximizedFrame != nullptr) {
    for (Frame* f : mHiddenByMaximizing) f->ShowFrame(true);
    mHiddenByMaximizing.clear();
  }
  // Set before the layout, which reads it to choose between one large frame and the whole tree.
  // When a maximise ends, that layout also refreshes the side flags for the frames shown again.
  mMaximizedFrame = frame;
  if (frame != nullptr) {
    for (Frame* f : GetFrames()) {
      if (f != frame && f->IsFrameShown()) {
        mHiddenByMaximizing.push_back(f);
        f->ShowFrame(false);
      }
    }
  }
  Layout(mContainingRect, false, true, false);
}

// Takes ownership of the new sentinel, whose tree must hang from its left or top side. A null or
// the current sentinel changes nothing. The placeholder list is rebuilt from the new tree so that
// the two agree, and no layout is run.
void LayoutManager::SwapRoot(Splitter* newSentinel) {
  if (newSentinel == nullptr || newSentinel == mRoot) return;
  // Like every edit of the tree, this ends a maximise first: the frames it hid belong to the old
  // tree and may not outlive it.
  if (mMaximizedFrame != nullptr) SetMaximizedFrame(nullptr);
  // The placeholders must still exist here, because DeleteTree visits them; they are freed next.
  DeleteTree();
  for (LayoutManagerElement* p : mPlaceholders) delete p;
  mPlaceholders.clear();
  mRoot = newSentinel;
  Walk(mRoot, [&](LayoutManagerElement* n) {
    if (dynamic_cast<FrameDataProxy*>(n) != nullptr) mPlaceholders.push_back(n);
  });
}

// ---------------------------------------------------------------------------------------------
// Splitter hit testing and dragging

std::vector<Splitter*> LayoutManager::FindSplittersContainingPoint(long x, long y) const {
  std::vector<Splitter*> found;
  if (mMaximizedFrame != nullptr) return found;
  // Every minimum size asked below is asked for the same state of the tree.
  MinimumSizeScope scope(this, this);
  constexpr long kExact = 1L << 22;  // float keeps whole pixels exact below this
  Walk(GetRoot(), [&](LayoutManagerElement* n) {
    Splitter* s = AsSplitter(n);
    if (s == nullptr || !s->IsVisible()) return;
    // The split line lies within the location, so a point well outside it cannot hit; this skips
    // the placement, which asks the whole subtree for its minimum size.
    const RectT<long>& r = s->GetLocation();
    if (std::labs(r.x) + std::labs(r.width) < kExact && std::labs(r.y) + std::labs(r.height) < kExact) {
      // The half-width, and a pixel for rounding either way.
      const long h = std::labs(mSplitterHalfWidth) + 2;
      // With x 100, width 200 and half-width 3, h is 5 and points from 95 to 305 go on to the
      // exact test. The min and max keep the range in order even for a negative width.
      const long left = std::min(r.x, r.x + r.width) - h;
      const long right = std::max(r.x, r.x + r.width) + h;
      const long top = std::min(r.y, r.y + r.height) - h;
      const long bottom = std::max(r.y, r.y + r.height) + h;
      if (x < left || x > right || y < top || y > bottom) return;
    }
    if (s->ContainsPoint(x, y)) found.push_back(s);
  });
  return found;
}

// More than one hit means the point lies where splitters meet, and all of them will be dragged
// together.
LayoutManager::CursorType LayoutManager::HitCheckCursor(long x, long y) const {
  const std::vector<Splitter*> found = FindSplittersContainingPoint(x, y);
  if (found.empty()) return kCursorNone;
  if (found.size() > 1) return kCursorCrossSplitters;
  return found.front()->IsVertical() ? kCursorVerticalSplitter : kCursorHorizontalSplitter;
}

void LayoutManager::AcquireTracker(long x, long y, kivcore::utility::ScopedPtr<Tracker>& out) {
  out.reset();
  // All hits are collected before any splitter is majorized, as the rotations change the locations
  // the test depends on. The out pointer is cleared first, so it is empty when nothing is hit.
  const std::vector<Splitter*> found = FindSplittersContainingPoint(x, y);
  if (found.empty()) return;
  for (Splitter* s : found) MajorizeSplitter(s);
  out.reset(new SplitterTrackerMark2(this, found));
}

void LayoutManager::FindAdjacentSnapPoints(Splitter* dragged, bool vertical, long from, long to,
                                           const std::vector<Splitter*>& excluded,
                                           std::vector<SnapPoint*>& out) const {
  DoFindAdjacentSnapPoints(dragged, mRoot, vertical, from, to, excluded, out);
}

void LayoutManager::DoFindAdjacentSnapPoints(Splitter* dragged, Splitter* start, bool vertical, long from, long to,
                                             const std::vector<Splitter*>& excluded,
                                             std::vector<SnapPoint*>& out) const {
  // Recurses into the left or top side and loops along the right or bottom one. A splitter that is
  // hidden, has the other orientation or is excluded ends the search below it as well. The points
  // are made with new and stored as plain pointers, so freeing them falls to the caller.
  for (Splitter* s = start; s != nullptr && s->IsVisible() && s->IsVertical() == vertical;) {
    if (std::find(excluded.begin(), excluded.end(), s) != excluded.end()) return;
    out.push_back(new SnapPoint{dragged, 0, s, nullptr, true});
    Splitter* first = AsSplitter(s->GetLeftOrTop());
    if (first != nullptr && first->IsLeftOrTopSubtreeVisible()) {
      DoFindAdjacentSnapPoints(dragged, first, vertical, from, to, excluded, out);
    }
    Splitter* second = AsSplitter(s->GetRightOrBottom());
    s = second != nullptr && second->IsRightOrBottomSubtreeVisible() ? second : nullptr;
  }
}

// ---------------------------------------------------------------------------------------------
// Previews

Frame* LayoutManager::FindPreviewFrame(PreviewSplitter* preview, const Frame* realFrame) {
  // A preview frame has no link to the real frame, so the match goes through the host that its
  // proxy wraps. A null real frame gives null, which AddFrame takes as beside the whole tree.
  if (preview == nullptr || realFrame == nullptr) return nullptr;
  for (LayoutManagerElement* child : {preview->GetLeftOrTop(), preview->GetRightOrBottom()}) {
    if (auto* f = dynamic_cast<Frame*>(child)) {
      auto* proxy = dynamic_cast<FrameHostProxy*>(f->GetHostInterface());
      if (proxy != nullptr && proxy->Wraps(realFrame->GetHostInterface())) return f;
    } else if (auto* s = dynamic_cast<PreviewSplitter*>(child)) {
      if (Frame* found = FindPreviewFrame(s, realFrame)) return found;
    }
  }
  return nullptr;
}

PreviewSplitter* LayoutManager::CloneTree() const {
  // Cloning reads every splitter's placement and changes nothing.
  MinimumSizeScope scope(this, this);
  // The caller owns the clone until it passes it to a preview manager, which then frees it.
  return new PreviewSplitter(*mRoot);
}

// Runs the real AddFrame on a clone and returns the rectangle the new frame's proxy recorded, so
// preview and actual insertion share the same rules. The manager host is declared before the
// preview manager so that it outlives it.
RectT<long> LayoutManager::PreviewAddFrame(Frame* relativeTo, InsertionType side, Frame* newFrame) {
  PreviewSplitter* clone = CloneTree();
  Frame* target = FindPreviewFrame(clone, relativeTo);
  ProxyMgrHostInterface host;
  // The preview has no static border frames: it lays the clone out where the tree lies.
  std::unique_ptr<LayoutManager> preview(
      new LayoutManager(this, &host, clone, CutStaticBorderFrames(mContainingRect, false)));
  FrameHostProxy proxy(newFrame->GetHostInterface());
  Frame frame(preview.get(), &proxy);
  preview->AddFrame(target, side, &frame);
  const RectT<long> result = proxy.GetRecordedRect();
  // The new frame lives on this stack frame; free the tree before it.
  preview.reset();
  return result;
}

RectT<long> LayoutManager::PreviewRemoveFrame(Frame* frame, Frame* other) const {
  PreviewSplitter* clone = CloneTree();
  ProxyMgrHostInterface host;
  // Created before the search for the frames, so that the early return below also frees the clone.
  std::unique_ptr<LayoutManager> preview(
      new LayoutManager(this, &host, clone, CutStaticBorderFrames(mContainingRect, false)));
  Frame* f = FindPreviewFrame(clone, frame);
  Frame* o = nullptr;
  if (f != nullptr) {
    if (other != nullptr) {
      // With no other frame named, the sibling is asked about. If the sibling is a splitter rather
      // than a frame, the result is an empty rectangle.
      o = FindPreviewFrame(clone, other);
    } else if (auto* parent = AsSplitter(f->GetParent())) {
      o = dynamic_cast<Frame*>(parent->GetRightOrBottom());
      if (o == f) o = dynamic_cast<Frame*>(parent->GetLeftOrTop());
    }
  }
  if (f == nullptr || o == nullptr) return RectT<long>();

  // Noted now because RemoveFrame clears the frame's parent. RemoveFrame does not free a
  // PreviewSplitter, so this pointer stays valid afterwards.
  Splitter* collapsed = AsSplitter(f->GetParent());
  preview->RemoveFrame(f, false, false);
  auto* proxy = dynamic_cast<FrameHostProxy*>(o->GetHostInterface());
  // Copied before the preview is freed, as the proxy may go with it.
  const RectT<long> result = proxy != nullptr ? proxy->GetRecordedRect() : RectT<long>();

  // The collapsed splitter is freed here only when the removal took it out of the tree;
  // otherwise the preview manager frees it with the rest.
  bool inTree = false;
  Walk(preview->mRoot, [&](LayoutManagerElement* n) { inTree = inTree || n == collapsed; });
  preview.reset();
  if (!inTree) delete collapsed;
  return result;
}

// ---------------------------------------------------------------------------------------------
// Diagnostics

void LayoutManager::DumpToGraphvis(std::ostream& os) {
  os << "digraph KIVLayoutManager {\n";
  DumpNodeToGraphvis(os, GetRoot());
  os << "}";
}

void LayoutManager::DumpNodeToGraphvis(std::ostream& os, const LayoutManagerElement* node) {
  // The node's address serves as its id in the graph, so empty sides all share the id of the null
  // pointer.
  const auto id = reinterpret_cast<std::uintptr_t>(node);
  os << id << " ";
  if (const Splitter* s = AsSplitter(node)) {
    const RectT<long>& r = s->GetLocation();
    os << (s->IsVertical() ? "[label=\"V Split s:" : "[label=\"--H Split-- s:") << s->GetPixelPlacement()
       << " l:" << r.x << " t:" << r.y << " b:" << r.y + r.height << " r:" << r.x + r.width << "\"]";
  } else if (dynamic_cast<const Frame*>(node) != nullptr) {
    os << "[shape=box,label=\"Frame\"]";
  } else if (node != nullptr) {
    os << "[shape=box,style=dashed,label=\"Placeholder\"]";
  } else {
    os << "[shape=point]";
  }
  os << ";" << std::endl;
  if (const Splitter* s = AsSplitter(node)) {
    os << id << " -> " << reinterpret_cast<std::uintptr_t>(s->GetLeftOrTop()) << ";\n";
    os << id << " -> " << reinterpret_cast<std::uintptr_t>(s->GetRightOrBottom()) << ";\n";
    DumpNodeToGraphvis(os, s->GetLeftOrTop());
    DumpNodeToGraphvis(os, s->GetRightOrBottom());
  }
}

// Checks the links below a node and goes on after a problem so that one run reports as many as it
// can. Each node must name the holder that leads to it, splitters must belong to this manager, and
// placeholders must be in mPlaceholders.
bool LayoutManager::AssertStructureOKRecursive(const LayoutManagerElement* node, const LayoutManagerElement* parent,
                                               std::unordered_set<const LayoutManagerElement*>& seen,
                                               std::ostream& problems) const {
  if (node == nullptr) return true;
  bool ok = true;
  if (node->GetParent() != parent) {
    problems << "node " << node << " names " << node->GetParent() << " as parent, held by " << parent << "\n";
    ok = false;
  }
  // Stopping here also ends the recursion if the links form a loop.
  if (!seen.insert(node).second) {
    problems << "node " << node << " is in the tree twice\n";
    return false;
  }
  if (const Splitter* s = AsSplitter(node)) {
    if (s->GetLayoutManager() != this) {
      problems << "splitter " << node << " belongs to another manager\n";
      ok = false;
    }
    const float p = s->GetPlacement();
    // Written as a negated range so that a NaN, which fails every comparison, is reported too.
    if (!(p >= 0.0f && p <= 1.0f)) {
      problems << "splitter " << node << " has placement " << p << "\n";
      ok = false;
    }
    // The recursive call stands before && ok, so this side is checked even after an earlier
    // failure.
    ok = AssertStructureOKRecursive(s->GetLeftOrTop(), s, seen, problems) && ok;
    ok = AssertStructureOKRecursive(s->GetRightOrBottom(), s, seen, problems) && ok;
  } else if (dynamic_cast<const FrameDataProxy*>(node) != nullptr) {
    if (std::find(mPlaceholders.begin(), mPlaceholders.end(), node) == mPlaceholders.end()) {
      problems << "placeholder " << node << " is not listed\n";
      ok = false;
    }
  }
  return ok;
}

// Does nothing when NDEBUG is defined; otherwise it prints the problems and aborts. The sentinel
// must have no parent.
void LayoutManager::AssertStructureOK() const {
#ifndef NDEBUG
  std::ostringstream problems;
  std::unordered_set<const LayoutManagerElement*> seen;
  bool ok = AssertStructureOKRecursive(mRoot, nullptr, seen, problems);
  // The other half of the placeholder check: the recursion finds those in the tree but not listed,
  // this loop those listed but not in the tree.
  for (const LayoutManagerElement* p : mPlaceholders) {
    if (seen.count(p) != 1) {
      problems << "listed placeholder " << p << " is not in the tree\n";
      ok = false;
    }
  }
  if (mMaximizedFrame != nullptr && seen.count(mMaximizedFrame) == 0) {
    problems << "the maximised frame is not in the tree\n";
    ok = false;
  }
  if (!ok) {
    std::cerr << "LayoutManager structure check failed:\n" << problems.str() << std::flush;
    std::abort();
  }
#endif
}

}  // namespace kivworkspace::workspace
