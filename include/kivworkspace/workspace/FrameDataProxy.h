#pragma once
// The placeholder left where a frame was removed: tied to the live (hidden) frame with its
// removed-panel records, or untied with the saved state of all its panels.
#include <kivworkspace/workspace/LayoutManagerElement.h>
#include <kivworkspace/workspace/TabData.h>

namespace kivworkspace::workspace {

class FrameDataProxy : public LayoutManagerElement {
 public:
  FrameDataProxy(LayoutManager* manager, const TabDataList& tabData);
  FrameDataProxy(LayoutManager* manager, Frame* frame, const TabDataList& tabData);
  FrameDataProxy(LayoutManager* manager, Frame* frame);
  ~FrameDataProxy() override;

  // The stored records, then the hidden panels the tied frame reports.
  TabDataList GetTabData() const;
  void SetTabData(const TabDataList& tabData) { mTabData = tabData; }
  // The stored records only.
  const TabDataList& GetStoredTabData() const { return mTabData; }
  bool IsTied() const { return mTied; }
  Frame* GetTiedFrame() const { return mFrame; }
  bool IsProxyFor(const Frame* frame) const { return mFrame == frame; }

 protected:
  kivcore::geom::PointT<long> DoGetMinimumSize() const override;
  void DoGetSnapSizes(std::vector<kivcore::geom::PointT<long>>& sizes) const override;
  void DoGetConstraintSize(kivcore::geom::PointT<long>& size) const override;
  bool DoGetIsStretchy(bool alongY) const override;

 private:
  bool mTied;
  TabDataList mTabData;
  Frame* mFrame;
};

}  // namespace kivworkspace::workspace
