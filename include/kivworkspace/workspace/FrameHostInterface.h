#pragma once
// What the layout engine needs of a frame window. The frame windows implement it, and so do the
// recording proxies of the layout previews.
#include <vector>

#include <kivcore/geom/RectT.h>
#include <kivworkspace/workspace/TabData.h>

namespace kivworkspace::workspace {

class FrameZones;

class FrameHostInterface {
 public:
  virtual ~FrameHostInterface() = default;

  // The frame's new geometry; zone 5 is the whole frame rectangle. Called only while layout is
  // enabled.
  virtual void SetSizeAndPos(const FrameZones& zones) = 0;
  virtual void ShowFrame(bool show) = 0;
  virtual bool IsFrameShown() const = 0;
  virtual kivcore::geom::PointT<long> GetMinimumSize() = 0;
  // Appends the sizes the frame prefers; 0 in a coordinate means no preference on that axis.
  virtual void GetSnapSizes(std::vector<kivcore::geom::PointT<long>>& sizes) const = 0;
  virtual kivcore::geom::RectT<long> FrameRectToTabPanelRect(const kivcore::geom::RectT<long>& frameRect) = 0;
  virtual kivcore::geom::RectT<long> FrameRectToTabWellRect(const kivcore::geom::RectT<long>& frameRect) = 0;
  virtual kivcore::geom::RectT<long> GetTabPanelFrameGlobalRect() = 0;
  // The frame's current rectangle in window coordinates.
  virtual kivcore::geom::RectT<long> GetFrameLocalRect() = 0;
  virtual kivcore::geom::RectT<long> GetTabWellGlobalRect() = 0;
  // The frame window object itself; may be null.
  virtual void* GetHostData() = 0;
  // Appends the visible panels in tab order, the records of removed panels and the hidden panels.
  virtual void DoGetTabData(TabDataList& visible, TabDataList& removed, TabDataList& hidden) const = 0;
};

}  // namespace kivworkspace::workspace
