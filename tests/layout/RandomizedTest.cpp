// Random edit sequences from fixed seeds over fake hosts, with the engine's invariants checked
// after every step.
#include <gtest/gtest.h>

#include <algorithm>
#include <list>
#include <map>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>

#include <kivworkspace/workspace/FrameDataProxy.h>
#include <kivworkspace/workspace/ScopedUserAdjustingSplitter.h>
#include <kivworkspace/workspace/Splitter.h>

#include "layout/FakeHosts.h"
#include "layout/TreeBuilder.h"

using namespace layouttest;
using kivcore::utility::ScopedPtr;
using kivworkspace::workspace::FrameDataProxy;
using kivworkspace::workspace::ScopedUserAdjustingSplitter;

namespace {

struct Options {
  // Switching this off skips the hit test, tiling, minimum and repeat-layout checks; the structure
  // check and the log stay. The hit test draws random points, so the same seed runs a different
  // sequence with and without it.
  bool checkInvariants = true;
  // Previews compared with the real operation at the end.
  int previews = 0;
  // Frames whose minimum grows with their edge strips, as tabbed frames do.
  bool minimumFollowsEdges = false;
  int steps = 40;
};

// Plays one random sequence against one Rig. Start() builds the window, Step() picks and runs an
// operation, and Check() logs the new placements and tests the invariants. Everything random is
// drawn from mRandom, so adding, dropping or reordering a draw changes the rest of the sequence
// for every seed. An object is meant for a single Run().
class Scenario {
 public:
  Scenario(unsigned seed, Options options) : mRandom(seed), mOptions(options), mRig(&mCalls) {}

  // Runs the sequence; returns what the frames were told, in order, for comparisons between runs.
  std::string Run() {
    Start();
    // A fatal failure ends the sequence, while a failed EXPECT lets it go on. The loop uses the
    // member mStep so that Where() can name the step.
    for (mStep = 0; mStep < mOptions.steps && !::testing::Test::HasFatalFailure(); ++mStep) {
      const HostCalls before = mCalls;
      const bool enabled = mRig.window.layoutEnabled;
      Step();
      // Both states are needed: the step that switches layout back on places frames rightly, and
      // the one that switches it off started with layout on.
      if (!enabled && !mRig.window.layoutEnabled) {
        EXPECT_EQ(mCalls.setSizeAndPos, before.setSizeAndPos) << Where() << "placed while layout was disabled";
        EXPECT_EQ(mCalls.updateNow, before.updateNow) << Where() << "repainted while layout was disabled";
      }
      Check();
    }
    // Comes after the last Check(), so the layouts made for the comparison do not reach the log.
    if (mOptions.previews > 0) ComparePreviews();
    return mLog.str();
  }

 private:
  // Both bounds are included. A seed gives the same sequence only with the same compiler and
  // library: the standard fixes neither how the distribution maps the generator's output nor the
  // order of two draws in one argument list.
  long Uniform(long lo, long hi) { return std::uniform_int_distribution<long>(lo, hi)(mRandom); }
  bool Chance(int percent) { return Uniform(1, 100) <= percent; }
  // The vector must not be empty, since Uniform(0, -1) is not a valid range; callers test for that
  // first.
  template <typename T>
  T Pick(const std::vector<T>& v) { return v[static_cast<size_t>(Uniform(0, static_cast<long>(v.size()) - 1))]; }
  std::string Where() const {
    std::ostringstream os;
    os << "step " << mStep << " (" << mLastOp << "): ";
    return os.str();
  }

  TestFrame& NewFrame() {
    TestFrame& f = mRig.Add(PointT<long>(Uniform(10, 50), Uniform(10, 50)));
    f.host.minimumFollowsEdges = mOptions.minimumFollowsEdges;
    // A snap size is never below the minimum. An offset of 0 makes the two equal, the case in
    // which a snap size holds nothing.
    if (Chance(30)) f.host.snaps.push_back(PointT<long>(f.host.minimum.x + Uniform(0, 150), 0));
    if (Chance(20)) f.host.snaps.push_back(PointT<long>(0, f.host.minimum.y + Uniform(0, 150)));
    // The log and the messages use this number, because addresses differ from run to run and would
    // spoil the comparison of two logs.
    mIds[&f.frame] = static_cast<int>(mIds.size());
    return f;
  }
  // Finds the test frame around a Frame, also one that has left the tree, since the rig keeps its
  // frames after a removal.
  TestFrame& Of(Frame* frame) {
    for (TestFrame& t : mRig.frames) {
      if (&t.frame == frame) return t;
    }
    throw std::logic_error("unknown frame");
  }
  std::vector<Frame*> TreeFrames() const { return mRig.manager.GetFrames(); }
  // GetFrames() also returns hidden frames; this keeps those that should have an area.
  std::vector<Frame*> ShownTreeFrames() const {
    std::vector<Frame*> shown;
    for (Frame* f : TreeFrames()) {
      if (f->IsFrameShown()) shown.push_back(f);
    }
    return shown;
  }
  LayoutManager& M() { return mRig.manager; }

  void Start() {
    // A window that does not start at (0, 0) brings out code that mixes up sizes and coordinates.
    mWindow = RectT<long>(Chance(50) ? 0 : 5, Chance(50) ? 0 : 7, Uniform(600, 1400), Uniform(400, 1000));
    mRig.window.tabMinWidth = Chance(50) ? 0 : 20;
    mRig.window.tabMinHeight = mRig.window.tabMinWidth;
    mRig.window.snapping = Chance(70);
    // The strip sizes, 25 here and 30 for the left frame, are repeated in Rest() and have to
    // change together with it.
    if (Chance(30)) {
      mTop = &mRig.Add(PointT<long>(0, 25)).frame;
      M().SetStaticBorderFrame(mTop, mWindow, LayoutManager::kInsertTop, false);
    }
    if (Chance(30)) {
      mLeft = &mRig.Add(PointT<long>(30, 0)).frame;
      M().SetStaticBorderFrame(mLeft, mWindow, LayoutManager::kInsertLeft, false);
    }
    M().SetRootFrame(&NewFrame().frame, mWindow);
  }

  void Step() {
    // One draw out of 100 picks the operation, so the width of each range is its percentage: 25
    // for adding, 35 - 25 = 10 for a plain removal, 12 for dragging, 5 for the layout switch.
    const long op = Uniform(0, 99);
    if (op < 25) {
      Add();
    } else if (op < 35) {
      Remove(false, false);
    } else if (op < 42) {
      Remove(true, true);
    } else if (op < 47) {
      Remove(true, false);
    } else if (op < 55) {
      Reanimate();
    } else if (op < 63) {
      HideOrShow();
    } else if (op < 69) {
      MaximiseOrRestore();
    } else if (op < 77) {
      Majorize();
    } else if (op < 89) {
      DragSplitter();
    } else if (op < 92) {
      Resize();
    } else if (op < 95) {
      Rebuild();
    } else {
      ToggleLayout();
    }
  }

  void Add() {
    mLastOp = "add";
    const std::vector<Frame*> frames = TreeFrames();
    // Keeps the tree small enough for the checks, which compare pieces in pairs. Reanimate() is
    // not bound by this limit.
    if (frames.size() > 14) return;
    TestFrame& f = NewFrame();
    // Nothing shown does not mean an empty tree: hidden frames may still be in it.
    if (ShownTreeFrames().empty() && Chance(50)) {
      mLastOp = "set root";
      M().SetRootFrame(&f.frame, mWindow);
      return;
    }
    // A null relative frame means beside the whole tree. An empty tree leaves no other choice, and
    // Pick() could not be called on it.
    Frame* relative = frames.empty() || Chance(15) ? nullptr : Pick(frames);
    // Relies on the four insertion sides having the values 0 to 3.
    M().AddFrame(relative, static_cast<LayoutManager::InsertionType>(Uniform(0, 3)), &f.frame);
  }

  void Remove(bool placeholder, bool tied) {
    mLastOp = placeholder ? (tied ? "remove tied" : "remove untied") : "remove";
    const std::vector<Frame*> frames = TreeFrames();
    if (frames.empty()) return;
    Frame* f = Pick(frames);
    // The frame may be hidden or maximised at this point. The rig keeps the object in either case,
    // which a tied placeholder needs so that Reanimate() can bring the same frame back.
    M().RemoveFrame(f, placeholder, tied);
    // The window hides what it keeps; what it does not keep is gone.
    Of(f).host.shown = false;
    EXPECT_EQ(f->GetParent(), nullptr) << Where();
  }

  void Reanimate() {
    mLastOp = "reanimate";
    const std::list<LayoutManagerElement*>& list = M().GetPlaceholders();
    if (list.empty()) return;
    // Copied because Pick() needs an index, which a list does not offer.
    std::vector<LayoutManagerElement*> placeholders(list.begin(), list.end());
    auto* p = dynamic_cast<FrameDataProxy*>(Pick(placeholders));
    // A tied placeholder brings back its own frame; an untied one holds only a place, so a new
    // frame is made for it.
    Frame* f = p->GetTiedFrame() != nullptr ? p->GetTiedFrame() : &NewFrame().frame;
    // Shown before the layout runs, because a hidden frame would be given no area.
    Of(f).host.shown = true;
    M().ReanimateFrame(p, f);
    M().LayoutNewFrame(f);
  }

  void HideOrShow() {
    mLastOp = "hide or show";
    // Maximising hides the other frames, so a toggle here could show one beside the maximised
    // frame, which CheckTiling() forbids.
    if (M().HasMaximizedFrame()) return;
    const std::vector<Frame*> frames = TreeFrames();
    if (frames.empty()) return;
    Frame* f = Pick(frames);
    Of(f).host.shown = !Of(f).host.shown;
    M().ReLayout(Chance(50), true, false);
  }

  void MaximiseOrRestore() {
    mLastOp = "maximise or restore";
    // With a frame maximised, 30 draws in 100 fall through and call SetMaximizedFrame() again
    // without restoring first.
    if (M().HasMaximizedFrame() && Chance(70)) {
      M().SetMaximizedFrame(nullptr);
      return;
    }
    const std::vector<Frame*> shown = ShownTreeFrames();
    if (!shown.empty()) M().SetMaximizedFrame(Pick(shown));
  }

  // Rectangles of the shown frames of the tree, by frame.
  std::map<Frame*, RectT<long>> Snapshot() {
    std::map<Frame*, RectT<long>> rects;
    for (Frame* f : ShownTreeFrames()) rects[f] = Of(f).Rect();
    return rects;
  }

  void Majorize() {
    mLastOp = "majorize";
    const std::vector<Splitter*> splitters = M().GetSplitters();
    if (splitters.empty()) return;
    // The rectangles are compared only when layout is on, nothing is maximised and the minimums
    // fit. In other states the call still runs, and Check() tests its outcome.
    const bool comparable = mRig.window.layoutEnabled && !M().HasMaximizedFrame() && MinimumsFit();
    const auto before = Snapshot();
    M().MajorizeSplitter(Pick(splitters));
    if (comparable && mOptions.checkInvariants) {
      EXPECT_EQ(Snapshot(), before) << Where() << "a frame moved";
    }
  }

  void DragSplitter() {
    mLastOp = "drag";
    const std::vector<Splitter*> splitters = M().GetSplitters();
    if (splitters.empty() || M().HasMaximizedFrame()) return;
    // The press goes to the middle of a splitter line. Other splitters may cross there, so the
    // tracker can move more than the one picked.
    const RectT<long> line = Pick(splitters)->GetDrawRect();
    const PointT<long> press = line.Center();
    // As the splitter dragger does: the tracker on the press, the user-adjusting count from the
    // start of the drag. The press majorizes the splitters under it, which moves no frame.
    const bool comparable = mRig.window.layoutEnabled && MinimumsFit();
    const auto before = Snapshot();
    ScopedPtr<LayoutManager::Tracker> tracker;
    M().AcquireTracker(press.x, press.y, tracker);
    if (comparable && mOptions.checkInvariants) {
      EXPECT_EQ(Snapshot(), before) << Where() << "the press moved a frame";
    }
    if (!tracker) return;
    // Declared after the tracker, so it ends first: the count covers Begin() to End() and drops
    // before the tracker is destroyed.
    ScopedUserAdjustingSplitter adjusting(&M());
    tracker->Begin(press);
    for (int i = 0, n = static_cast<int>(Uniform(1, 4)); i < n; ++i) {
      // Positions reach 20 beyond the window on each side, so drags past the edges and past the
      // minimums are covered.
      tracker->Track(PointT<long>(Uniform(mWindow.x - 20, mWindow.Right() + 20), Uniform(mWindow.y - 20, mWindow.Bottom() + 20)));
    }
    tracker->End();
  }

  // As the definition reader does: a new tree of new splitters and placeholders over the same
  // frames, installed whole. The frames keep their places.
  void Rebuild() {
    mLastOp = "rebuild";
    // Unlike in Majorize(), the minimums need not fit: the same structure with the same
    // placements, laid out without a refit, has to give the same rectangles in that case too.
    const bool comparable = mRig.window.layoutEnabled && !M().HasMaximizedFrame();
    const auto before = Snapshot();
    Splitter* old = M().GetRootSplitter();
    // The root splitter is a sentinel that only carries the tree, so its two children are rebuilt
    // and put under a new sentinel.
    Splitter* sentinel = Split(M(), false, Rebuilt(old->GetLeftOrTop()), Rebuilt(old->GetRightOrBottom()));
    M().SwapRoot(sentinel);
    M().Layout(mWindow, false, true, false);
    if (comparable && mOptions.checkInvariants) {
      EXPECT_EQ(Snapshot(), before) << Where() << "a frame moved";
    }
  }
  // Works from the leaves up: splitters are made anew with their old direction and placement, and
  // placeholders with their old tab data and tie. Frames are reused, and null stays null, so an
  // empty slot remains an empty slot.
  LayoutManagerElement* Rebuilt(LayoutManagerElement* n) {
    if (auto* s = dynamic_cast<Splitter*>(n)) {
      return Split(M(), s->IsVertical(), Rebuilt(s->GetLeftOrTop()), Rebuilt(s->GetRightOrBottom()), s->GetPlacement());
    }
    if (auto* p = dynamic_cast<FrameDataProxy*>(n)) {
      return p->IsTied() ? new FrameDataProxy(&M(), p->GetTiedFrame(), p->GetStoredTabData())
                         : new FrameDataProxy(&M(), p->GetStoredTabData());
    }
    return n;
  }

  void Resize() {
    mLastOp = "resize";
    // The lower limit keeps the size positive, as Layout() ignores an empty rectangle and the
    // tiling check would then compare with a window that was never laid out. A width of 300
    // changed by -200 becomes 200, not 100.
    mWindow.width = std::max(200L, mWindow.width + Uniform(-200, 200));
    mWindow.height = std::max(200L, mWindow.height + Uniform(-200, 200));
    M().Layout(mWindow, Chance(50), true, Chance(30));
  }

  void ToggleLayout() {
    mLastOp = "toggle layout";
    // While layout is off Resize() still changes mWindow, so the layout on switching back uses a
    // size the manager may not have seen.
    mRig.window.layoutEnabled = !mRig.window.layoutEnabled;
    // The window lays itself out again when layout comes back.
    if (mRig.window.layoutEnabled) M().Layout(mWindow, false, true, false);
  }

  // The window rectangle less the static pieces.
  RectT<long> Rest() const {
    // The top strip comes off before the left one. With both, a window of (5, 7, 1000, 600) leaves
    // (35, 32, 970, 575).
    RectT<long> rest = mWindow;
    if (mTop != nullptr) {
      rest.y += 25;
      rest.height -= 25;
    }
    if (mLeft != nullptr) {
      rest.x += 30;
      rest.width -= 30;
    }
    return rest;
  }

  bool MinimumsFit() {
    // Without a root there is nothing to place, which counts as fitting. Otherwise the minimum of
    // the whole tree is held against the area left by the static frames.
    LayoutManagerElement* root = M().GetRoot();
    if (root == nullptr) return true;
    const PointT<long> m = root->GetMinimumSize();
    const RectT<long> rest = Rest();
    return m.x <= rest.width && m.y <= rest.height;
  }

  void Check() {
    // Runs in every mode, also while layout is disabled, because edits must keep the tree sound
    // even when nothing is placed.
    M().AssertStructureOK();
    for (TestFrame& t : mRig.frames) {
      // Logs a frame when its count has moved since the last check. Several placements in one step
      // give one entry with the final rectangle, while a placement to the same rectangle is logged
      // too.
      if (t.host.placements != mPlacements[&t.frame]) {
        mPlacements[&t.frame] = t.host.placements;
        const RectT<long> r = t.Rect();
        mLog << mIds[&t.frame] << ":" << r.x << "," << r.y << "," << r.width << "," << r.height << " ";
      }
    }
    // One line per step, also when nothing was placed, so two logs can be compared step by step.
    mLog << "\n";
    if (!mOptions.checkInvariants) return;
    CheckHitTesting();
    // With layout off the rectangles may be older than the tree, so tiling and minimums say
    // nothing. The hit test has to hold even then and therefore runs before this.
    if (!mRig.window.layoutEnabled) return;
    CheckTiling();
    CheckMinimums();
    // Laying out again twice: the second changes nothing.
    M().ReLayout(false, true, false);
    // Only the second run is compared; the first may still move frames after an edit.
    const auto once = Snapshot();
    M().ReLayout(false, true, false);
    EXPECT_EQ(Snapshot(), once) << Where() << "a second layout moved frames";
  }

  // The hit test skips splitters whose location is far from the point; it must find what a test of
  // every splitter finds, also on the stale geometry left by edits while layout is disabled.
  void CheckHitTesting() {
    const std::vector<Splitter*> splitters = M().GetSplitters();
    std::vector<PointT<long>> points;
    for (Splitter* s : splitters) points.push_back(s->GetDrawRect().Center());
    // The line centres above make hits likely; five random points add places that mostly lie
    // inside frames.
    for (int i = 0; i < 5; ++i) points.emplace_back(Uniform(mWindow.x, mWindow.Right()), Uniform(mWindow.y, mWindow.Bottom()));
    for (const PointT<long>& p : points) {
      long hits = 0;
      Splitter* hit = nullptr;
      for (Splitter* s : splitters) {
        // Asks each splitter without any shortcut, which gives the answer the faster search in the
        // manager is measured against.
        if (s->ContainsPoint(p.x, p.y)) {
          ++hits;
          hit = s;
        }
      }
      LayoutManager::CursorType expected = LayoutManager::kCursorNone;
      // A maximised frame covers the splitters, so no cursor is expected even where lines would be
      // hit. Two or more hits give the cross cursor, and a single hit is decided by the direction
      // of that splitter, the one left in hit.
      if (M().HasMaximizedFrame() || hits == 0) {
        expected = LayoutManager::kCursorNone;
      } else if (hits > 1) {
        expected = LayoutManager::kCursorCrossSplitters;
      } else {
        expected = hit->IsVertical() ? LayoutManager::kCursorVerticalSplitter : LayoutManager::kCursorHorizontalSplitter;
      }
      EXPECT_EQ(M().HitCheckCursor(p.x, p.y), expected) << Where() << p.x << "," << p.y;
    }
  }

  void CheckTiling() {
    std::vector<RectT<long>> pieces;
    if (mTop != nullptr) pieces.push_back(Of(mTop).Rect());
    if (mLeft != nullptr) pieces.push_back(Of(mLeft).Rect());
    // When a frame is maximised, it and the static strips alone must fill the window, and the
    // other frames of the tree must be hidden.
    if (M().HasMaximizedFrame()) {
      pieces.push_back(Of(M().GetMaximizedFrame()).Rect());
      for (Frame* f : ShownTreeFrames()) {
        EXPECT_EQ(f, M().GetMaximizedFrame()) << Where() << "shown beside the maximised frame";
      }
    } else if (!ShownTreeFrames().empty()) {
      for (Frame* f : ShownTreeFrames()) pieces.push_back(Of(f).Rect());
    } else {
      return;  // an empty window shows nothing
    }
    // Three tests together prove an exact cover: each piece lies inside the window, no two
    // overlap, and the areas add up to the window's. With the first two given, a gap of 10 by 300
    // shows as a sum that is 3000 short.
    long area = 0;
    for (size_t i = 0; i < pieces.size(); ++i) {
      const RectT<long>& p = pieces[i];
      EXPECT_GE(p.width, 0) << Where();
      EXPECT_GE(p.height, 0) << Where();
      EXPECT_TRUE(p.x >= mWindow.x && p.y >= mWindow.y && p.Right() <= mWindow.Right() && p.Bottom() <= mWindow.Bottom())
          << Where() << "piece outside the window";
      area += p.width * p.height;
      for (size_t j = 0; j < i; ++j) {
        EXPECT_TRUE(p.Intersection(pieces[j]).IsEmpty()) << Where() << "pieces overlap";
      }
    }
    EXPECT_EQ(area, mWindow.width * mWindow.height) << Where() << "pieces leave a hole";
  }

  void CheckMinimums() {
    // Frames whose minimum follows their edges are left out, since the placement itself can change
    // the value to compare with. If the minimums do not fit together, some frame has to end up
    // below its own.
    if (M().HasMaximizedFrame() || mOptions.minimumFollowsEdges || !MinimumsFit()) return;
    for (Frame* f : ShownTreeFrames()) {
      const RectT<long> r = Of(f).Rect();
      const PointT<long> m = Of(f).host.minimum;
      EXPECT_TRUE(r.width >= m.x && r.height >= m.y) << Where() << "frame " << mIds[f] << " below its minimum";
    }
  }

  // The preview tree as a real tree: the same structure and effective placements, no placeholders,
  // frames with minimum 0 and no snap sizes, shown as the real ones are.
  struct Copy {
    explicit Copy(Scenario& s) {
      LayoutManager& real = s.M();
      LayoutManagerElement* first = Clone(real.GetRootSplitter()->GetLeftOrTop());
      LayoutManagerElement* second = Clone(real.GetRootSplitter()->GetRightOrBottom());
      // The copy's manager already has a root splitter, so the cloned children are hung under that
      // one and their parents are set here.
      Splitter* sentinel = rig.manager.GetRootSplitter();
      sentinel->SetLeftOrTop(first);
      sentinel->SetRightOrBottom(second);
      if (first) first->SetParent(sentinel);
      if (second) second->SetParent(sentinel);
      // The tree's part of the window: the copy has no static border frames.
      rig.manager.Layout(s.Rest(), false, true, false);
    }
    LayoutManagerElement* Clone(LayoutManagerElement* n) {
      if (auto* sp = dynamic_cast<Splitter*>(n)) {
        return Split(rig.manager, sp->IsVertical(), Clone(sp->GetLeftOrTop()), Clone(sp->GetRightOrBottom()),
                     sp->GetPlacement());
      }
      auto* f = dynamic_cast<Frame*>(n);
      // What is neither splitter nor frame is a placeholder or null; both become an empty slot,
      // and the splitter above is kept with its placement.
      if (f == nullptr) return nullptr;
      TestFrame& t = rig.Add();
      t.host.shown = f->IsFrameShown();
      of[f] = &t;
      return &t.frame;
    }
    // Gives null for null and for a frame that is not in the copied tree, so a null relative frame
    // passes through unchanged.
    Frame* Of(Frame* real) { return real != nullptr && of.count(real) ? &of[real]->frame : nullptr; }

    Rig rig;
    std::map<Frame*, TestFrame*> of;
  };

  void ComparePreviews() {
    // Brings the real tree into a state that can be compared: a preview places nothing while
    // layout is off, and the copy knows no maximised frame.
    if (M().HasMaximizedFrame()) M().SetMaximizedFrame(nullptr);
    mRig.window.layoutEnabled = true;
    M().Layout(mWindow, false, true, false);
    for (int i = 0; i < mOptions.previews; ++i) {
      const std::vector<Frame*> frames = TreeFrames();
      Frame* relative = frames.empty() || Chance(20) ? nullptr : Pick(frames);
      const auto side = static_cast<LayoutManager::InsertionType>(Uniform(0, 3));
      TestFrame& added = NewFrame();
      const RectT<long> preview = M().PreviewAddFrame(relative, side, &added.frame);
      {
        Copy copy(*this);
        // This frame has the default sizes, while the one given to the preview has random minimums
        // and snaps. Equal answers show that the preview leaves those out.
        TestFrame& n = copy.rig.Add();
        copy.rig.manager.AddFrame(copy.Of(relative), side, &n.frame);
        EXPECT_EQ(preview, n.Rect()) << "adding on side " << side;
      }
      if (frames.empty()) continue;
      Frame* removed = Pick(frames);
      // May pick the removed frame itself. The removal then does not place it, so an empty
      // rectangle is expected.
      Frame* other = Chance(50) ? nullptr : Pick(frames);
      const RectT<long> answer = M().PreviewRemoveFrame(removed, other);
      Copy copy(*this);
      Frame* f = copy.Of(removed);
      Frame* o = copy.Of(other);
      // Without a named frame the answer is for the sibling, looked up before the removal takes
      // the parent apart. If the sibling is a splitter or an empty slot, o stays null and the
      // expected rectangle stays empty.
      if (other == nullptr) {
        auto* parent = dynamic_cast<Splitter*>(f->GetParent());
        o = dynamic_cast<Frame*>(parent->GetRightOrBottom());
        if (o == f) o = dynamic_cast<Frame*>(parent->GetLeftOrTop());
      }
      RectT<long> expected;
      if (o != nullptr) {
        FakeFrameHost& host = *dynamic_cast<FakeFrameHost*>(o->GetHostInterface());
        const long placements = host.placements;
        copy.rig.manager.RemoveFrame(f, false, false);
        // Only a new placement counts as an answer; a frame the removal did not touch still has
        // its old rectangle, which must not be taken for one.
        if (host.placements != placements) expected = host.local;
      }
      EXPECT_EQ(answer, expected) << "removing" << (other ? " for a named frame" : "");
    }
  }

  std::mt19937 mRandom;
  Options mOptions;
  // Has to stand before mRig, which is given its address: it is then built first and destroyed
  // last.
  HostCalls mCalls;
  Rig mRig;
  RectT<long> mWindow;
  // Null when the window has no such strip. The pointers are kept while more frames are added, so
  // the rig's frames must not move in memory.
  Frame* mTop = nullptr;
  Frame* mLeft = nullptr;
  std::map<const Frame*, int> mIds;
  // The placement count of each frame at the last Check(); a frame not seen before starts at 0, so
  // its first placement is logged.
  std::map<const Frame*, long> mPlacements;
  std::ostringstream mLog;
  int mStep = 0;
  const char* mLastOp = "start";
};

}  // namespace

TEST(RandomizedLayout, InvariantsHoldOverRandomEditSequences) {
  const long nodes = LayoutManagerElement::GetInstanceCount();
  // Stops at the first seed that fails, so the trace names one sequence to repeat.
  for (unsigned seed = 1; seed <= 300 && !::testing::Test::HasFailure(); ++seed) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    // The temporary is destroyed at the end of this statement, before the nodes are counted again.
    Scenario(seed, Options()).Run();
    EXPECT_EQ(LayoutManagerElement::GetInstanceCount(), nodes) << "nodes left after the manager went";
  }
}

TEST(RandomizedLayout, PreviewsAnswerWhatTheRealOperationDoesOnACopy) {
  for (unsigned seed = 2000; seed < 2150 && !::testing::Test::HasFailure(); ++seed) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    Options options;
    // The extra layouts and random points of the checks are not needed here; the tree only has to
    // reach a varied state before the previews.
    options.checkInvariants = false;
    options.steps = 25;
    options.previews = 6;
    Scenario(seed, options).Run();
  }
}

// Remembering minimum sizes during a fit must not change a single placement, also for frames
// whose minimum changes when they are placed.
TEST(RandomizedLayout, RememberedMinimumSizesChangeNoResult) {
  for (unsigned seed = 1000; seed < 1100 && !::testing::Test::HasFailure(); ++seed) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    for (bool followsEdges : {false, true}) {
      Options options;
      options.checkInvariants = false;
      options.minimumFollowsEdges = followsEdges;
      const std::string cached = Scenario(seed, options).Run();
      // The switch is static and so reaches every manager. It is put back before the comparison,
      // so a mismatch cannot leave it off for later tests.
      LayoutManager::SetMinimumSizeCaching(false);
      const std::string plain = Scenario(seed, options).Run();
      LayoutManager::ResetMinimumSizeCaching();
      // Both runs draw from the same seed, so one rectangle that differs, or one placement more or
      // less, makes the logs differ.
      EXPECT_EQ(cached, plain);
    }
  }
}
