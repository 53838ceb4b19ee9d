#pragma once
// Small hosts for the layout engine: a window and frames that record what the engine asks of
// them. Shared by the layout tests and the layout benchmark.
#include <list>
#include <map>
#include <memory>
#include <ostream>
#include <vector>

#include <kivworkspace/workspace/Frame.h>
#include <kivworkspace/workspace/FrameZones.h>
#include <kivworkspace/workspace/LayoutManager.h>
#include <kivworkspace/workspace/LayoutManagerHostInterface.h>

namespace kivcore::geom {
// Readable failures.
inline void PrintTo(const PointT<long>& p, std::ostream* os) { *os << "(" << p.x << ", " << p.y << ")"; }
inline void PrintTo(const RectT<long>& r, std::ostream* os) {
  *os << "(" << r.x << ", " << r.y << ", " << r.width << ", " << r.height << ")";
}
}  // namespace kivcore::geom

namespace layouttest {

using kivcore::geom::PointT;
using kivcore::geom::RectT;
using kivworkspace::workspace::Frame;
using kivworkspace::workspace::FrameZones;
using kivworkspace::workspace::LayoutManager;
using kivworkspace::workspace::TabDataList;

// Calls the engine made to the hosts that share this record.
struct HostCalls {
  long setSizeAndPos = 0;
  long showFrame = 0;
  long isFrameShown = 0;
  long getMinimumSize = 0;
  long getSnapSizes = 0;
  long getFrameLocalRect = 0;
  long updateNow = 0;
  long other = 0;
  long Total() const {
    return setSizeAndPos + showFrame + isFrameShown + getMinimumSize + getSnapSizes + getFrameLocalRect +
           updateNow + other;
  }
};

class FakeWindow : public kivworkspace::workspace::LayoutManagerHostInterface {
 public:
  explicit FakeWindow(HostCalls* calls = nullptr) : mCalls(calls) {}
  void SuspendRedraws(bool suspend) override { suspendLog.push_back(suspend); }
  void UpdateNow() override {
    ++updates;
    if (mCalls) ++mCalls->updateNow;
  }
  bool GetSplitterSnappingEnabled() override { return snapping; }
  bool GetLayoutEnabled() override { return layoutEnabled; }
  long GetTabMinHeight() override { return tabMinHeight; }
  long GetTabMinWidth() override { return tabMinWidth; }

  bool snapping = true;
  bool layoutEnabled = true;
  long tabMinHeight = 0;
  long tabMinWidth = 0;
  long updates = 0;
  std::vector<bool> suspendLog;

 private:
  HostCalls* mCalls;
};

// A frame window: its local rectangle is the last whole rectangle it was given. Its tab well is
// the top kTabWell pixels of a frame rectangle, its panel the rest.
class FakeFrameHost : public kivworkspace::workspace::FrameHostInterface {
 public:
  static constexpr long kTabWell = 20;

  explicit FakeFrameHost(HostCalls* calls = nullptr) : mCalls(calls) {}

  void SetSizeAndPos(const FrameZones& z) override {
    zones = z;
    local = z[5];
    ++placements;
    if (mCalls) ++mCalls->setSizeAndPos;
  }
  void ShowFrame(bool show) override {
    shown = show;
    if (mCalls) ++mCalls->showFrame;
  }
  bool IsFrameShown() const override {
    if (mCalls) ++mCalls->isFrameShown;
    return shown;
  }
  PointT<long> GetMinimumSize() override {
    if (mCalls) ++mCalls->getMinimumSize;
    if (!minimumFollowsEdges) return minimum;
    // As a tabbed frame: its edge strips add to the panel's minimum.
    return PointT<long>(minimum.x + zones.EdgeSize(0) + zones.EdgeSize(2), minimum.y + zones.EdgeSize(1) + zones.EdgeSize(3));
  }
  void GetSnapSizes(std::vector<PointT<long>>& sizes) const override {
    if (mCalls) ++mCalls->getSnapSizes;
    sizes.insert(sizes.end(), snaps.begin(), snaps.end());
  }
  RectT<long> FrameRectToTabPanelRect(const RectT<long>& r) override {
    Count();
    return RectT<long>(r.x, r.y + kTabWell, r.width, r.height - kTabWell);
  }
  RectT<long> FrameRectToTabWellRect(const RectT<long>& r) override {
    Count();
    return RectT<long>(r.x, r.y, r.width, kTabWell);
  }
  RectT<long> GetTabPanelFrameGlobalRect() override {
    Count();
    return FrameRectToTabPanelRect(local);
  }
  RectT<long> GetFrameLocalRect() override {
    if (mCalls) ++mCalls->getFrameLocalRect;
    return local;
  }
  RectT<long> GetTabWellGlobalRect() override {
    Count();
    return FrameRectToTabWellRect(local);
  }
  void* GetHostData() override { return this; }
  void DoGetTabData(TabDataList& v, TabDataList& r, TabDataList& h) const override {
    v.insert(v.end(), visible.begin(), visible.end());
    r.insert(r.end(), removed.begin(), removed.end());
    h.insert(h.end(), hidden.begin(), hidden.end());
  }

  PointT<long> minimum;
  bool minimumFollowsEdges = false;
  std::vector<PointT<long>> snaps;
  bool shown = true;
  FrameZones zones;
  RectT<long> local;
  long placements = 0;
  TabDataList visible;
  TabDataList removed;
  TabDataList hidden;

 private:
  void Count() {
    if (mCalls) ++mCalls->other;
  }
  HostCalls* mCalls;
};

// A frame window with its embedded layout frame.
struct TestFrame {
  explicit TestFrame(LayoutManager* manager, HostCalls* calls = nullptr) : host(calls), frame(manager, &host) {}
  TestFrame(LayoutManager* manager, PointT<long> minimum, HostCalls* calls = nullptr) : TestFrame(manager, calls) {
    host.minimum = minimum;
  }
  RectT<long> Rect() const { return host.local; }

  FakeFrameHost host;
  Frame frame;
};

// A window with its manager and frames. The frames outlive the manager, as a window's frames
// outlive its layout manager.
struct Rig {
  explicit Rig(HostCalls* c = nullptr) : calls(c), window(c) {}
  TestFrame& Add(PointT<long> minimum = PointT<long>()) {
    frames.emplace_back(&manager, minimum, calls);
    return frames.back();
  }

  HostCalls* calls;
  FakeWindow window;
  std::list<TestFrame> frames;
  LayoutManager manager{&window};
};

}  // namespace layouttest
