/*
 * Holds a removed frame's place in the tree together with its tab data. It asks for no room: the
 * minimum is zero, it is stretchy both ways, and the snap and constraint queries leave the
 * caller's values untouched.
 */
#include <kivworkspace/workspace/FrameDataProxy.h>

#include <kivworkspace/workspace/Frame.h>

namespace kivworkspace::workspace {

using kivcore::geom::PointT;

FrameDataProxy::FrameDataProxy(LayoutManager* manager, const TabDataList& tabData)
    : LayoutManagerElement(manager), mTied(false), mTabData(tabData), mFrame(nullptr) {}

FrameDataProxy::FrameDataProxy(LayoutManager* manager, Frame* frame, const TabDataList& tabData)
    : LayoutManagerElement(manager), mTied(true), mTabData(tabData), mFrame(frame) {}

FrameDataProxy::FrameDataProxy(LayoutManager* manager, Frame* frame)
    : LayoutManagerElement(manager), mTied(true), mFrame(frame) {}

FrameDataProxy::~FrameDataProxy() = default;

// A tied proxy adds the frame's hidden tabs as they are at the time of the call, so the result can
// change while mTabData does not.
TabDataList FrameDataProxy::GetTabData() const {
  TabDataList result = mTabData;
  if (mFrame != nullptr) {
    TabDataList visible;
    TabDataList removed;
    TabDataList hidden;
    mFrame->GetTabData(visible, removed, hidden);
    result.insert(result.end(), hidden.begin(), hidden.end());
  }
  return result;
}

PointT<long> FrameDataProxy::DoGetMinimumSize() const { return PointT<long>(0, 0); }

void FrameDataProxy::DoGetSnapSizes(std::vector<PointT<long>>&) const {}

void FrameDataProxy::DoGetConstraintSize(PointT<long>&) const {}

bool FrameDataProxy::DoGetIsStretchy(bool) const { return true; }

}  // namespace kivworkspace::workspace
