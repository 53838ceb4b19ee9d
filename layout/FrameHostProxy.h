#pragma once
// Stands in for a frame window in a preview: records the rectangle the layout gives it and
// answers from copies taken of the real host, with no minimum and no snap sizes.
#include <kivworkspace/workspace/FrameHostInterface.h>

namespace kivworkspace::workspace {

class FrameHostProxy : public FrameHostInterface {
 public:
  explicit FrameHostProxy(FrameHostInterface* real);
  ~FrameHostProxy() override;

  void SetSizeAndPos(const FrameZones& zones) override;
  void ShowFrame(bool show) override { mShown = show; }
  bool IsFrameShown() const override { return mShown; }
  kivcore::geom::PointT<long> GetMinimumSize() override { return kivcore::geom::PointT<long>(0, 0); }
  void GetSnapSizes(std::vector<kivcore::geom::PointT<long>>&) const override {}
  kivcore::geom::RectT<long> FrameRectToTabPanelRect(const kivcore::geom::RectT<long>& r) override {
    return mReal->FrameRectToTabPanelRect(r);
  }
  kivcore::geom::RectT<long> FrameRectToTabWellRect(const kivcore::geom::RectT<long>& r) override {
    return mReal->FrameRectToTabWellRect(r);
  }
  kivcore::geom::RectT<long> GetTabPanelFrameGlobalRect() override { return mPanelGlobal; }
  kivcore::geom::RectT<long> GetFrameLocalRect() override { return mLocal; }
  kivcore::geom::RectT<long> GetTabWellGlobalRect() override { return mTabWellGlobal; }
  void* GetHostData() override { return nullptr; }
  void DoGetTabData(TabDataList&, TabDataList&, TabDataList&) const override {}

  const kivcore::geom::RectT<long>& GetRecordedRect() const { return mRecorded; }
  bool Wraps(const FrameHostInterface* real) const { return mReal == real; }

 private:
  FrameHostInterface* mReal;
  bool mShown;
  kivcore::geom::RectT<long> mRecorded;
  kivcore::geom::RectT<long> mPanelGlobal;
  kivcore::geom::RectT<long> mLocal;
  kivcore::geom::RectT<long> mTabWellGlobal;
};

}  // namespace kivworkspace::workspace
