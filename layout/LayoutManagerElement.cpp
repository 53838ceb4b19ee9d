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
  // Inside a fit or a visibility pass every node is asked for its minimum size by each splitter
  // above it; remember the answer until that pass ends (LayoutManager::MinimumSizeScope says why
  // the answer stays right).
  const LayoutManager* manager = mManager;
  if (manager == nullptr || manager->mMinimumScopeDepth == 0) return DoGetMinimumSize();
  if (mMinimumStamp != manager->mMinimumScopeStamp) {
    mMinimumMemo = DoGetMinimumSize();
    mMinimumStamp = manager->mMinimumScopeStamp;
  }
  return mMinimumMemo;
}

}  // namespace kivworkspace::workspace
