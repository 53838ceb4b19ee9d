#pragma once
// A polygon over a frame that a dragged tab can be dropped on.
#include <vector>

#include <kivcore/geom/RectT.h>

namespace kivworkspace::workspace {

class Frame;
class LayoutManager;

class DropZone {
 public:
  enum DropType { kNone = 0, kTop = 1, kLeft = 2, kBottom = 3, kRight = 4, kCenter = 5, kTab = 6 };

  DropZone() = default;
  DropZone(LayoutManager* manager, const std::vector<kivcore::geom::PointT<long>>& area, DropType type, Frame* frame);
  DropZone(const DropZone& other) = default;
  DropZone& operator=(const DropZone& other) = default;
  virtual ~DropZone();

  DropType GetType() const { return mType; }
  Frame* GetFrame() const { return mFrame; }
  std::vector<kivcore::geom::PointT<long>> GetArea() const { return mArea; }
  LayoutManager* GetLayoutManager() const { return mManager; }

  // Not answered yet: always the empty rectangle.
  kivcore::geom::RectT<long> GetPositionOfFrameIfDropped(const Frame* frame) const;

 private:
  LayoutManager* mManager = nullptr;
  std::vector<kivcore::geom::PointT<long>> mArea;
  Frame* mFrame = nullptr;
  DropType mType = kNone;
};

}  // namespace kivworkspace::workspace
