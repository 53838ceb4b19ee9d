/*
 * Ties an outline of points to a drop type and a frame; the position query returns a default
 * rectangle whatever frame it is given.
 */
#include <kivworkspace/workspace/DropZone.h>

namespace kivworkspace::workspace {

DropZone::DropZone(LayoutManager* manager, const std::vector<kivcore::geom::PointT<long>>& area, DropType type,
                   Frame* frame)
    : mManager(manager), mArea(area), mFrame(frame), mType(type) {}

DropZone::~DropZone() = default;

kivcore::geom::RectT<long> DropZone::GetPositionOfFrameIfDropped(const Frame*) const {
  return kivcore::geom::RectT<long>();
}

}  // namespace kivworkspace::workspace
