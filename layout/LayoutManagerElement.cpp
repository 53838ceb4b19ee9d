#include <kivworkspace/workspace/LayoutManagerElement.h>

#include <atomic>

#include <kivworkspace/workspace/LayoutManager.h>

namespace kivworkspace::workspace {
namespace {
std::atomic<long> gInstanceCount{0};
}

LayoutManagerElement::LayoutManagerElement(LayoutManager* manager) : mManager(manager) { ++gInstanceCount; }

LayoutManagerElement::~LayoutManagerElement() { --gInstanceCount; }

long LayoutManagerElement::GetInstanceCount() { return gInstanceCount.load(); }

bool LayoutManagerElement::AllowSnapping(bool, Frame*) const { return true; }

kivcore::geom::PointT<long> LayoutManagerElement::GetMinimumSize() const {
  // Inside a fit every node is asked for its minimum size by each splitter above it; remember the
  // answer for the rest of that fit. A fit asks for a subtree's minimum only before it places any
  // frame of that subtree, so the remembered answer is the one the host would give again.
  const LayoutManager* manager = mManager;
  if (manager == nullptr || manager->mMinimumScopeDepth == 0) return DoGetMinimumSize();
  if (mMinimumStamp != manager->mMinimumScopeStamp) {
    mMinimumMemo = DoGetMinimumSize();
    mMinimumStamp = manager->mMinimumScopeStamp;
  }
  return mMinimumMemo;
}

}  // namespace kivworkspace::workspace
