#pragma once
// The leaf of the layout tree that stands for one frame window, reached through its host.
#include <kivworkspace/workspace/FrameHostInterface.h>
#include <kivworkspace/workspace/LayoutManagerElement.h>

namespace kivworkspace::workspace {

class Frame : public LayoutManagerElement {
 public:
  Frame(LayoutManager* manager, FrameHostInterface* host);
  ~Frame() override;

  bool AllowSnapping(bool alongY, Frame* target) const override;

  FrameHostInterface* GetHostInterface() const { return mHost; }

  void SetSizeAndPos(const FrameZones& zones) { mHost->SetSizeAndPos(zones); }
  void ShowFrame(bool show) { mHost->ShowFrame(show); }
  bool IsFrameShown() const { return mHost->IsFrameShown(); }
  kivcore::geom::RectT<long> FrameRectToTabPanelRect(const kivcore::geom::RectT<long>& r) const { return mHost->FrameRectToTabPanelRect(r); }
  kivcore::geom::RectT<long> FrameRectToTabWellRect(const kivcore::geom::RectT<long>& r) const { return mHost->FrameRectToTabWellRect(r); }
  kivcore::geom::RectT<long> GetTabPanelFrameGlobalRect() const { return mHost->GetTabPanelFrameGlobalRect(); }
  kivcore::geom::RectT<long> GetFrameLocalRect() const { return mHost->GetFrameLocalRect(); }
  kivcore::geom::RectT<long> GetTabWellGlobalRect() const { return mHost->GetTabWellGlobalRect(); }
  void* GetHostData() const { return mHost->GetHostData(); }
  void GetTabData(TabDataList& visible, TabDataList& removed, TabDataList& hidden) const {
    mHost->DoGetTabData(visible, removed, hidden);
  }

  const kivcore::geom::PointT<long>& GetConstraintSize() const { return mConstraint; }
  using LayoutManagerElement::GetConstraintSize;
  // Back to no constraint: (0, 0) and stretchy on both axes.
  void ClearConstraintSize();
  // Holds the frame at a snap size (the nearest to its current size, or the greatest) on each
  // axis where that differs from its minimum size.
  void SetConstraintSize(bool nearest);
  void GetGreatestSnapSize(kivcore::geom::PointT<long>& size) const;
  void GetNearestSnapSize(kivcore::geom::PointT<long>& size) const;

 protected:
  kivcore::geom::PointT<long> DoGetMinimumSize() const override;
  void DoGetSnapSizes(std::vector<kivcore::geom::PointT<long>>& sizes) const override;
  void DoGetConstraintSize(kivcore::geom::PointT<long>& size) const override;
  bool DoGetIsStretchy(bool alongY) const override;

 private:
  bool mStretchyX = true;
  bool mStretchyY = true;
  kivcore::geom::PointT<long> mConstraint;
  FrameHostInterface* mHost;
};

}  // namespace kivworkspace::workspace
