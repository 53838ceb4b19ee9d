// The layout engine on trees of 10, 100 and 1000 frames in three shapes, with the host calls each
// operation makes. Targets: hit testing and a drag step grow with the frames they touch (at most
// 15 times from 100 to 1000 frames in a balanced tree), and no operation asks for more than
// 4 n (depth + 1) minimum sizes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <random>
#include <string>

#include <kivworkspace/workspace/ScopedUserAdjustingSplitter.h>
#include <kivworkspace/workspace/Splitter.h>

#include "tests/layout/FakeHosts.h"
#include "tests/layout/TreeBuilder.h"

using namespace layouttest;
using kivcore::utility::ScopedPtr;
using kivworkspace::workspace::ScopedUserAdjustingSplitter;

namespace {

enum Shape { kBalanced = 0, kChain = 1, kSpiral = 2 };
const RectT<long> kWindow(0, 0, 4000, 3000);

// A window with a tree of n frames of minimum 2 x 2.
struct Tree {
  Tree(Shape shape, int n) : rig(&calls) {
    for (int i = 0; i < n; ++i) leaves.push_back(&rig.Add(PointT<long>(2, 2)).frame);
    next = 0;
    LayoutManagerElement* root = nullptr;
    switch (shape) {
      case kBalanced: root = Balanced(n, true); break;
      case kChain: root = Chain(n, 0, true); break;
      case kSpiral: root = Chain(n, 0, false); break;
    }
    Install(rig.manager, root);
    rig.manager.Layout(kWindow, false, true, false);
    depth = Depth(root);
  }

  // Halves the frames at each level, the orientation alternating with the depth.
  LayoutManagerElement* Balanced(int n, bool vertical) {
    if (n == 1) return leaves[next++];
    const int first = n / 2;
    LayoutManagerElement* a = Balanced(first, !vertical);
    LayoutManagerElement* b = Balanced(n - first, !vertical);
    return Split(rig.manager, vertical, a, b, static_cast<float>(first) / static_cast<float>(n));
  }
  // One frame split off at each level: all in one row (as docking at a window edge again and
  // again makes), or turning round the window (a spiral: left, top, right, bottom).
  LayoutManagerElement* Chain(int n, int level, bool sameOrientation) {
    if (n == 1) return leaves[next++];
    const bool vertical = sameOrientation || level % 2 == 0;
    const bool frameFirst = sameOrientation || level % 4 < 2;
    LayoutManagerElement* f = leaves[next++];
    LayoutManagerElement* rest = Chain(n - 1, level + 1, sameOrientation);
    const float share = 1.0f / static_cast<float>(sameOrientation ? n : 3);
    return frameFirst ? Split(rig.manager, vertical, f, rest, share) : Split(rig.manager, vertical, rest, f, 1.0f - share);
  }
  static int Depth(const LayoutManagerElement* node) {
    const auto* s = dynamic_cast<const Splitter*>(node);
    return s == nullptr ? 0 : 1 + std::max(Depth(s->GetLeftOrTop()), Depth(s->GetRightOrBottom()));
  }
  Splitter* Deepest() const {
    Splitter* deepest = nullptr;
    int best = -1;
    std::function<void(LayoutManagerElement*, int)> walk = [&](LayoutManagerElement* n, int d) {
      auto* s = dynamic_cast<Splitter*>(n);
      if (s == nullptr) return;
      if (d > best) {
        best = d;
        deepest = s;
      }
      walk(s->GetLeftOrTop(), d + 1);
      walk(s->GetRightOrBottom(), d + 1);
    };
    walk(rig.manager.GetRoot(), 0);
    return deepest;
  }

  HostCalls calls;
  Rig rig;
  std::vector<Frame*> leaves;
  size_t next = 0;
  int depth = 0;
};

// Host calls per iteration, and the minimum-size bound.
void Report(benchmark::State& state, const Tree& tree, const HostCalls& before, long perIteration = 1) {
  const double iterations = static_cast<double>(state.iterations()) * static_cast<double>(perIteration);
  const double minimum = static_cast<double>(tree.calls.getMinimumSize - before.getMinimumSize) / iterations;
  state.counters["host"] = static_cast<double>(tree.calls.Total() - before.Total()) / iterations;
  state.counters["minimum"] = minimum;
  state.counters["placed"] = static_cast<double>(tree.calls.setSizeAndPos - before.setSizeAndPos) / iterations;
  const double bound = 4.0 * static_cast<double>(tree.leaves.size()) * (tree.depth + 1);
  state.counters["bound"] = bound;
  state.counters["depth"] = tree.depth;
  if (minimum > bound) state.SkipWithError("more minimum sizes asked than 4 n (depth + 1)");
}

Tree MakeTree(const benchmark::State& state) {
  return Tree(static_cast<Shape>(state.range(0)), static_cast<int>(state.range(1)));
}

void BM_Layout(benchmark::State& state) {
  Tree tree = MakeTree(state);
  const HostCalls before = tree.calls;
  bool wide = false;
  for (auto _ : state) {
    // Alternate the size so that every layout has work to do.
    wide = !wide;
    tree.rig.manager.Layout(RectT<long>(0, 0, wide ? 4100 : 4000, 3000), false, true, false);
  }
  Report(state, tree, before);
}

void BM_ReLayoutUnchanged(benchmark::State& state) {
  Tree tree = MakeTree(state);
  const HostCalls before = tree.calls;
  for (auto _ : state) tree.rig.manager.ReLayout(false, false, false);
  Report(state, tree, before);
}

void BM_HitCheckCursor(benchmark::State& state) {
  Tree tree = MakeTree(state);
  std::mt19937 random(7);
  std::vector<PointT<long>> points;
  for (int i = 0; i < 1024; ++i) {
    points.emplace_back(std::uniform_int_distribution<long>(0, 3999)(random),
                        std::uniform_int_distribution<long>(0, 2999)(random));
  }
  const HostCalls before = tree.calls;
  size_t i = 0;
  for (auto _ : state) {
    const PointT<long>& p = points[i++ & 1023];
    benchmark::DoNotOptimize(tree.rig.manager.HitCheckCursor(p.x, p.y));
  }
  Report(state, tree, before);
}

PointT<long> PressPoint(const Splitter* s) { return s->GetDrawRect().Center(); }

void BM_AcquireTrackerAndBegin(benchmark::State& state) {
  Tree tree = MakeTree(state);
  auto* root = dynamic_cast<Splitter*>(tree.rig.manager.GetRoot());
  const PointT<long> press = PressPoint(root);
  const HostCalls before = tree.calls;
  for (auto _ : state) {
    ScopedPtr<LayoutManager::Tracker> tracker;
    tree.rig.manager.AcquireTracker(press.x, press.y, tracker);
    tracker->Begin(press);
  }
  Report(state, tree, before);
}

// 100 steps of a drag of the root splitter or of the deepest one, per iteration.
void Track(benchmark::State& state, bool deepest) {
  Tree tree = MakeTree(state);
  Splitter* s = deepest ? tree.Deepest() : dynamic_cast<Splitter*>(tree.rig.manager.GetRoot());
  const PointT<long> press = PressPoint(s);
  ScopedPtr<LayoutManager::Tracker> tracker;
  tree.rig.manager.AcquireTracker(press.x, press.y, tracker);
  // As the splitter dragger does: the count is raised from the start of the drag, after the press.
  ScopedUserAdjustingSplitter adjusting(&tree.rig.manager);
  tracker->Begin(press);
  const bool vertical = s->IsVertical();
  const HostCalls before = tree.calls;
  for (auto _ : state) {
    for (long step = 1; step <= 100; ++step) {
      const long offset = (step % 2 == 0 ? 1 : -1) * (1 + step % 3);
      tracker->Track(vertical ? PointT<long>(press.x + offset, press.y) : PointT<long>(press.x, press.y + offset));
    }
  }
  Report(state, tree, before, 100);
  state.SetItemsProcessed(state.iterations() * 100);
}
void BM_TrackRoot(benchmark::State& state) { Track(state, false); }
void BM_TrackDeepest(benchmark::State& state) { Track(state, true); }

// A frame outside the tree, to be added beside the frame in the middle of the leaves.
template <typename Op>
void AddBesideMiddle(benchmark::State& state, Op op) {
  Tree tree = MakeTree(state);
  Frame* added = &tree.rig.Add(PointT<long>(2, 2)).frame;
  Frame* relative = tree.leaves[tree.leaves.size() / 2];
  const HostCalls before = tree.calls;
  for (auto _ : state) op(tree.rig.manager, relative, added);
  Report(state, tree, before);
}

void BM_AddAndRemoveFrame(benchmark::State& state) {
  AddBesideMiddle(state, [](LayoutManager& m, Frame* relative, Frame* added) {
    m.AddFrame(relative, LayoutManager::kInsertRight, added);
    m.RemoveFrame(added, false, false);
  });
}

void BM_PreviewAddFrame(benchmark::State& state) {
  AddBesideMiddle(state, [](LayoutManager& m, Frame* relative, Frame* added) {
    benchmark::DoNotOptimize(m.PreviewAddFrame(relative, LayoutManager::kInsertBottom, added));
  });
}

// Nanoseconds per call of op, the best of a few rounds, so that other load on the machine counts
// as little as it can.
template <typename Op>
double BestTime(int calls, Op op) {
  double best = 1e300;
  for (int round = 0; round < 5; ++round) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < calls; ++i) op(i);
    const std::chrono::duration<double, std::nano> took = std::chrono::steady_clock::now() - start;
    best = std::min(best, took.count() / calls);
  }
  return best;
}

// How much a hit test and a drag step of the root grow from 100 to 1000 frames in a balanced
// tree; the target is at most 15 times.
void BM_GrowthInABalancedTree(benchmark::State& state) {
  double hit[2] = {0, 0};
  double step[2] = {0, 0};
  for (auto _ : state) {
    for (int k = 0; k < 2; ++k) {
      Tree tree(kBalanced, k == 0 ? 100 : 1000);
      LayoutManager& m = tree.rig.manager;
      hit[k] = BestTime(2000, [&](int i) { benchmark::DoNotOptimize(m.HitCheckCursor((i * 37) % 4000, (i * 53) % 3000)); });
      auto* root = dynamic_cast<Splitter*>(m.GetRoot());
      const PointT<long> press = PressPoint(root);
      ScopedPtr<LayoutManager::Tracker> tracker;
      m.AcquireTracker(press.x, press.y, tracker);
      ScopedUserAdjustingSplitter adjusting(&m);
      tracker->Begin(press);
      step[k] = BestTime(50, [&](int i) { tracker->Track(PointT<long>(press.x + (i % 2 == 0 ? 3 : -3), press.y)); });
    }
  }
  state.counters["hit_growth"] = hit[1] / hit[0];
  state.counters["track_growth"] = step[1] / step[0];
  if (hit[1] / hit[0] > 15.0 || step[1] / step[0] > 15.0) state.SkipWithError("grew by more than 15 times");
}

void Shapes(benchmark::internal::Benchmark* b) {
  b->ArgNames({"shape", "frames"});
  for (int shape : {kBalanced, kChain, kSpiral}) {
    for (int n : {10, 100, 1000}) b->Args({shape, n});
  }
}

}  // namespace

BENCHMARK(BM_Layout)->Apply(Shapes);
BENCHMARK(BM_ReLayoutUnchanged)->Apply(Shapes);
BENCHMARK(BM_HitCheckCursor)->Apply(Shapes);
BENCHMARK(BM_AcquireTrackerAndBegin)->Apply(Shapes);
BENCHMARK(BM_TrackRoot)->Apply(Shapes);
BENCHMARK(BM_TrackDeepest)->Apply(Shapes);
BENCHMARK(BM_AddAndRemoveFrame)->Apply(Shapes);
BENCHMARK(BM_PreviewAddFrame)->Apply(Shapes);
BENCHMARK(BM_GrowthInABalancedTree)->Iterations(1)->Unit(benchmark::kMillisecond);
