#pragma once
// Arranges one window's frames: a binary tree of splitters under a sentinel, up to four static
// border frames and at most one maximised frame, laid out in whole pixels inside the window
// rectangle. Windows are reached only through the two host interfaces. The manager owns its
// splitters and placeholders, never the frames.
#include <cstdint>
#include <list>
#include <map>
#include <ostream>
#include <unordered_set>
#include <vector>

#include <boost/noncopyable.hpp>

#include <kivcore/geom/RectT.h>
#include <kivcore/utility/ScopedPtr.h>
#include <kivworkspace/workspace/DropZone.h>
#include <kivworkspace/workspace/FrameZones.h>
#include <kivworkspace/workspace/LayoutManagerHostInterface.h>
#include <kivworkspace/workspace/TabData.h>

namespace kivworkspace::workspace {

class Frame;
class FrameDataProxy;
class LayoutManagerElement;
class PreviewSplitter;
class Splitter;
struct SnapPoint;

class LayoutManager : private boost::noncopyable {
 public:
  enum InsertionType { kInsertTop = 0, kInsertLeft = 1, kInsertBottom = 2, kInsertRight = 3 };
  enum CursorType {
    kCursorNone = 0,
    kCursorVerticalSplitter = 1,
    kCursorHorizontalSplitter = 2,
    kCursorCrossSplitters = 3,
  };

  // A splitter drag in window coordinates.
  class Tracker {
   public:
    virtual ~Tracker() = 0;
    virtual void Begin(const kivcore::geom::PointT<long>& point) = 0;
    virtual void Track(const kivcore::geom::PointT<long>& point) = 0;
    virtual void End() = 0;
  };

  explicit LayoutManager(LayoutManagerHostInterface* host);
  virtual ~LayoutManager();

  // Accessors.
  Splitter* GetRootSplitter() const { return mRoot; }
  LayoutManagerElement* GetRoot() const;
  LayoutManagerHostInterface* GetHostInterface() const { return mHost; }
  Frame* GetMaximizedFrame() { return mMaximizedFrame; }
  const Frame* GetMaximizedFrame() const { return mMaximizedFrame; }
  bool HasMaximizedFrame() const { return mMaximizedFrame != nullptr; }
  bool IsTheMaximizedFrame(const Frame* frame) const { return mMaximizedFrame == frame; }
  long GetBorderSize() const { return mBorderSize; }
  void SetBorderSize(long size) { mBorderSize = size; }
  long GetSplitterHalfWidth() const { return mSplitterHalfWidth; }
  void SetSplitterHalfWidth(long halfWidth) { mSplitterHalfWidth = halfWidth; }
  // Stores the rectangle without laying out.
  void SetContainingRect(const kivcore::geom::RectT<long>& rect) { mContainingRect = rect; }
  const kivcore::geom::RectT<long>& GetContainingRect() const { return mContainingRect; }
  void EnableLeftStaticBorderAsSecondTopFrame(bool enable) { mLeftStaticBorderAsSecondTop = enable; }
  bool GetEnableLeftStaticBorderAsSecondTopFrame() const { return mLeftStaticBorderAsSecondTop; }
  bool HasAnyReanimatableFrames() const { return !mPlaceholders.empty(); }
  const std::list<LayoutManagerElement*>& GetPlaceholders() const { return mPlaceholders; }
  const std::list<Frame*>& GetFramesHiddenByMaximizing() const { return mHiddenByMaximizing; }
  // true adds one to the count, false takes one away; ScopedUserAdjustingSplitter pairs them.
  void SetUserAdjustingSplitter(bool adjusting) { mUserAdjustingCount += adjusting ? 1 : -1; }
  bool GetUserAdjustingSplitter() const { return mUserAdjustingCount > 0; }
  long GetUserAdjustingCount() const { return mUserAdjustingCount; }
  bool HasStaticBorderFrame(InsertionType side) const { return GetStaticBorderFrame(side) != nullptr; }
  Frame* GetStaticBorderFrame(InsertionType side) const;

  // The host's switches, asked anew each time.
  bool LayoutEnabled() const;
  bool SplitterSnappingEnabled() const;
  long GetTabMinHeight() const;
  long GetTabMinWidth() const;

  // Tree queries; they go into both children of every splitter whatever its side flags.
  std::vector<Splitter*> GetSplitters() const;
  std::vector<Frame*> GetFrames() const;
  std::vector<Splitter*> FindAllSplittersInSameRowCol(const Splitter* splitter) const;
  FrameDataProxy* FindFrameForReanimation(const kivcore::UTF8String& tabType) const;
  FrameDataProxy* FindFrameForReanimation(const Frame* frame) const;
  CursorType HitCheckCursor(long x, long y) const;

  // Layout and fitting.
  void Layout(const kivcore::geom::RectT<long>& rect, bool refit, bool updateVisibility, bool keepPrevious);
  void ReLayout(bool refit, bool updateVisibility, bool keepPrevious);
  void FitNodeToRect(LayoutManagerElement* node, kivcore::geom::RectT<long> rect, kivcore::geom::RectT<long> outer,
                     bool refit, bool preferLeftOrTop, bool keepPrevious, kivcore::geom::PointT<long>* sizeDelta);
  void LayoutSplitterChild(Splitter* splitter, LayoutManagerElement* child, bool refit, bool isLeftOrTop,
                           bool preferLeftOrTop, bool keepPrevious, bool updateNow,
                           kivcore::geom::PointT<long>* sizeDelta);
  void LayoutSplitterChildren(Splitter* splitter, bool refit, bool keepLeftOrTop, bool keepRightOrBottom,
                              kivcore::geom::PointT<long>* sizeDelta);
  bool UpdateVisibility(LayoutManagerElement* node, bool clear);
  void PlaceFrame(const kivcore::geom::RectT<long>& rect, Frame* frame);
  // 0 unless a and b have the same sign; then the one of smaller magnitude.
  static long ClampSameSign(long a, long b);

  // Zones.
  FrameZones ConstructFrameZones(const kivcore::geom::RectT<long>& rect) const;
  // insets: top, left, bottom, right.
  std::vector<DropZone> GetDropZones(Frame* frame, const kivcore::geom::RectT<long>& rect,
                                     const std::vector<long>& insets);

  // Editing.
  void SetRootFrame(Frame* frame, const kivcore::geom::RectT<long>& rect);
  void SetStaticBorderFrame(Frame* frame, const kivcore::geom::RectT<long>& rect, InsertionType side, bool layoutNow);
  // relativeTo null inserts beside the whole tree.
  void AddFrame(Frame* relativeTo, InsertionType side, Frame* newFrame);
  bool LayoutNewFrame(Frame* frame);
  void RemoveFrame(Frame* frame, bool leavePlaceholder, bool tied);
  void ReanimateFrame(LayoutManagerElement* placeholder, Frame* frame);
  // null restores.
  void SetMaximizedFrame(Frame* frame);
  // Takes ownership of a whole new tree; its nodes must already name this manager.
  void SwapRoot(Splitter* newSentinel);
  void MajorizeSplitter(Splitter* splitter);
  Splitter* FindMajorSplitter(Splitter* splitter) const;

  // Splitter dragging.
  void AcquireTracker(long x, long y, kivcore::utility::ScopedPtr<Tracker>& out);
  void FindAdjacentSnapPoints(Splitter* dragged, bool vertical, long from, long to,
                              const std::vector<Splitter*>& excluded, std::vector<SnapPoint*>& out) const;

  // What-if layouts on a copy of the tree; nothing real changes.
  kivcore::geom::RectT<long> PreviewAddFrame(Frame* relativeTo, InsertionType side, Frame* newFrame);
  kivcore::geom::RectT<long> PreviewRemoveFrame(Frame* frame, Frame* other) const;

  // Fits and visibility passes remember each node's minimum size for their own length; tests turn
  // this off to compare with the plain computation. Process-wide; on by default.
  static void SetMinimumSizeCaching(bool enabled);
  static void ResetMinimumSizeCaching() { SetMinimumSizeCaching(true); }

  // Diagnostics.
  void DumpToGraphvis(std::ostream& os);
  // In builds with assertions: aborts with a message when the tree's links disagree.
  void AssertStructureOK() const;

 private:
  friend class LayoutManagerElement;
  class MinimumSizeScope;

  // The preview manager over a cloned tree.
  LayoutManager(const LayoutManager* source, LayoutManagerHostInterface* host, Splitter* root,
                const kivcore::geom::RectT<long>& rect);

  // Deletes the sentinel and every splitter below it; the frames are let go, not deleted.
  void DeleteTree();
  // The rectangle less the static border frames' strips; with place, each frame gets its strip.
  kivcore::geom::RectT<long> CutStaticBorderFrames(const kivcore::geom::RectT<long>& rect, bool place) const;
  void FitSplitterToRect(Splitter* splitter, kivcore::geom::RectT<long> rect, kivcore::geom::RectT<long> outer,
                         bool refit, bool preferLeftOrTop, bool keepPrevious, kivcore::geom::PointT<long>* sizeDelta);
  void FitSplitterPlacement(Splitter* splitter, LayoutManagerElement* a, LayoutManagerElement* b,
                            const kivcore::geom::RectT<long>& r, const kivcore::geom::PointT<long>* sizeDelta,
                            bool preferLeftOrTop);
  Splitter* FindVisibleAncestorSplitter(LayoutManagerElement* node, bool* fromLeftOrTop) const;
  void MakePathVisible(Splitter* splitter);
  bool SubtreeShowsFrame(const LayoutManagerElement* node) const;
  std::vector<Splitter*> FindSplittersContainingPoint(long x, long y) const;
  void DoFindAdjacentSnapPoints(Splitter* dragged, Splitter* start, bool vertical, long from, long to,
                                const std::vector<Splitter*>& excluded, std::vector<SnapPoint*>& out) const;
  static Frame* FindPreviewFrame(PreviewSplitter* preview, const Frame* realFrame);
  PreviewSplitter* CloneTree() const;
  void DumpNodeToGraphvis(std::ostream& os, const LayoutManagerElement* node);
  bool AssertStructureOKRecursive(const LayoutManagerElement* node, const LayoutManagerElement* parent,
                                  std::unordered_set<const LayoutManagerElement*>& seen, std::ostream& problems) const;
  // The manager that a fit consults for a node: its own, as the clones of a preview keep the
  // window's manager.
  const LayoutManager* ManagerOf(const LayoutManagerElement* node) const;

  LayoutManagerHostInterface* mHost;
  Splitter* mRoot;
  kivcore::geom::RectT<long> mContainingRect;
  long mBorderSize = 1;
  long mSplitterHalfWidth = 2;
  long mUserAdjustingCount = 0;
  std::list<LayoutManagerElement*> mPlaceholders;
  std::map<InsertionType, Frame*> mStaticBorderFrames;
  bool mLeftStaticBorderAsSecondTop = false;
  Frame* mMaximizedFrame = nullptr;
  std::list<Frame*> mHiddenByMaximizing;

  // While a fit or a visibility pass runs, minimum sizes are computed once per node (see
  // MinimumSizeScope); bookkeeping only, so also changed by const queries.
  mutable int mMinimumScopeDepth = 0;
  mutable std::uint64_t mMinimumScopeStamp = 0;
};

}  // namespace kivworkspace::workspace
