/*
 * Copies the shown state and three rectangles of a real host once, then shifts those copies as the
 * layout places the frame.
 */
#include "layout/FrameHostProxy.h"

#include <kivworkspace/workspace/FrameZones.h>

namespace kivworkspace::workspace {

FrameHostProxy::FrameHostProxy(FrameHostInterface* real)
    : mReal(real),
      mShown(real->IsFrameShown()),
      mPanelGlobal(real->GetTabPanelFrameGlobalRect()),
      mLocal(real->GetFrameLocalRect()),
      mTabWellGlobal(real->GetTabWellGlobalRect()) {}

FrameHostProxy::~FrameHostProxy() = default;

void FrameHostProxy::SetSizeAndPos(const FrameZones& zones) {
  // The copies follow the frame's move and keep their sizes.
  const kivcore::geom::RectT<long>& whole = zones[5];
  // With mLocal at (10, 20) and whole at (110, 20) the move is (100, 0).
  const kivcore::geom::PointT<long> move(whole.x - mLocal.x, whole.y - mLocal.y);
  mRecorded = whole;
  mLocal.Offset(move);
  mPanelGlobal.Offset(move);
  mTabWellGlobal.Offset(move);
}

}  // namespace kivworkspace::workspace
