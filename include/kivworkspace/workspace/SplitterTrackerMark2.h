#pragma once
// Drags every splitter that was under the press at once, keeps each pane at least a tab minimum
// wide or high and, when the host allows it, snaps the line to the neighbouring frames' preferred
// sizes and to related splitters.
#include <vector>

#include <kivworkspace/workspace/LayoutManager.h>

namespace kivworkspace::workspace {

class SplitterTrackerMark2 : public LayoutManager::Tracker {
 public:
  SplitterTrackerMark2(LayoutManager* manager, const std::vector<Splitter*>& splitters);
  ~SplitterTrackerMark2() override;

  void Begin(const kivcore::geom::PointT<long>& point) override;
  void Track(const kivcore::geom::PointT<long>& point) override;
  void End() override;

  // Process-wide, 20 pixels at start; a position snaps when it is strictly nearer.
  static void SetSnapDistance(int distance);
  static int GetSnapDistance();
  static constexpr int kDefaultSnapDistance = 20;
  // Back to the default distance; for tests.
  static void ResetSnapDistance() { SetSnapDistance(kDefaultSnapDistance); }

  struct DragRecord {
    Splitter* splitter = nullptr;
    Splitter* nearestLeftOrTopSplitter = nullptr;
    Splitter* nearestRightOrBottomSplitter = nullptr;
    Frame* nearestLeftOrTopFrame = nullptr;
    Frame* nearestRightOrBottomFrame = nullptr;
    float startPlacement = 0.0f;
    long lowerLimit = 0;
    long upperLimit = 0;
    long leftOrTopCount = 0;
    long rightOrBottomCount = 0;
    std::vector<SnapPoint*> snapX;
    std::vector<SnapPoint*> snapY;
    std::vector<SnapPoint*> fromLeftOrTop;
    std::vector<SnapPoint*> fromRightOrBottom;
    std::vector<Splitter*> excluded;
  };
  const std::vector<DragRecord>& GetRecords() const { return mRecords; }

 private:
  void PrepareRecord(DragRecord& record);
  void CollectDependents(DragRecord& record, LayoutManagerElement* node, bool leftOrTop);
  void AddFrameSnapPoints(DragRecord& record, Frame* frame, bool leftOrTop);
  void AddSnapPoint(DragRecord& record, SnapPoint* point, bool leftOrTop);
  void GatherSnapPoints(DragRecord& record);
  void MoveSplitter(DragRecord& record, const kivcore::geom::PointT<long>& p, bool& snappedX, bool& snappedY,
                    kivcore::geom::PointT<long>& snapPosition);

  std::vector<DragRecord> mRecords;
  kivcore::geom::PointT<long> mStartPoint;
  kivcore::geom::PointT<long> mLastPoint;
  long mTabMinWidth;
  long mTabMinHeight;
  LayoutManager* mManager;
};

}  // namespace kivworkspace::workspace
