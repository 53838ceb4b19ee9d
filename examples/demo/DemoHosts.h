#pragma once
// The demo's window and frames as the layout engine sees them: a window that always lays out and
// snaps, and named frames that keep the rectangle they were last given.
#include <string>
#include <vector>

#include <kivworkspace/workspace/Frame.h>
#include <kivworkspace/workspace/FrameZones.h>
#include <kivworkspace/workspace/LayoutManager.h>
#include <kivworkspace/workspace/LayoutManagerHostInterface.h>

namespace demo {

using kivcore::geom::PointT;
using kivcore::geom::RectT;
namespace ws = kivworkspace::workspace;

class DemoWindow : public ws::LayoutManagerHostInterface {
 public:
  void SuspendRedraws(bool) override {}
  void UpdateNow() override { ++repaints; }
  bool GetSplitterSnappingEnabled() override { return true; }
  bool GetLayoutEnabled() override { return true; }
  long GetTabMinHeight() override { return 40; }
  long GetTabMinWidth() override { return 80; }

  long repaints = 0;
};

// A frame with a 24-pixel tab well above its panel.
class DemoFrame : public ws::FrameHostInterface {
 public:
  DemoFrame(ws::LayoutManager* manager, std::string name, PointT<long> minimum,
            std::vector<PointT<long>> snaps = {})
      : name(std::move(name)), minimum(minimum), snaps(std::move(snaps)), frame(manager, this) {}

  void SetSizeAndPos(const ws::FrameZones& zones) override { rect = zones[5]; }
  void ShowFrame(bool show) override { shown = show; }
  bool IsFrameShown() const override { return shown; }
  PointT<long> GetMinimumSize() override { return minimum; }
  void GetSnapSizes(std::vector<PointT<long>>& out) const override { out.insert(out.end(), snaps.begin(), snaps.end()); }
  RectT<long> FrameRectToTabPanelRect(const RectT<long>& r) override { return {r.x, r.y + 24, r.width, r.height - 24}; }
  RectT<long> FrameRectToTabWellRect(const RectT<long>& r) override { return {r.x, r.y, r.width, 24}; }
  RectT<long> GetTabPanelFrameGlobalRect() override { return FrameRectToTabPanelRect(rect); }
  RectT<long> GetFrameLocalRect() override { return rect; }
  RectT<long> GetTabWellGlobalRect() override { return FrameRectToTabWellRect(rect); }
  void* GetHostData() override { return this; }
  void DoGetTabData(ws::TabDataList&, ws::TabDataList&, ws::TabDataList&) const override {}

  std::string name;
  PointT<long> minimum;
  std::vector<PointT<long>> snaps;
  bool shown = true;
  RectT<long> rect;
  ws::Frame frame;  // last: it is made with this host
};

}  // namespace demo
