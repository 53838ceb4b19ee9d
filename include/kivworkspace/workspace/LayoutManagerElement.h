#pragma once
// A node of a window's layout tree: a splitter, a frame or a placeholder.
#include <cstdint>
#include <vector>

#include <boost/noncopyable.hpp>

#include <kivcore/geom/RectT.h>

namespace kivworkspace::workspace {

class Frame;
class LayoutManager;

class LayoutManagerElement : private boost::noncopyable {
 public:
  explicit LayoutManagerElement(LayoutManager* manager);
  virtual ~LayoutManagerElement();

  // Whether a drag may snap this node to a size along one axis (alongY: heights).
  virtual bool AllowSnapping(bool alongY, Frame* target) const;

  void SetLayoutManager(LayoutManager* manager) { mManager = manager; }
  LayoutManager* GetLayoutManager() const { return mManager; }
  void SetParent(LayoutManagerElement* parent) { mParent = parent; }
  LayoutManagerElement* GetParent() const { return mParent; }

  kivcore::geom::PointT<long> GetMinimumSize() const;
  // Appends; the vector is not cleared.
  void GetSnapSizes(std::vector<kivcore::geom::PointT<long>>& sizes) const { DoGetSnapSizes(sizes); }
  void GetConstraintSize(kivcore::geom::PointT<long>& size) const {
    size = kivcore::geom::PointT<long>(0, 0);
    DoGetConstraintSize(size);
  }
  bool IsStretchy(bool alongY) const { return DoGetIsStretchy(alongY); }

  // Nodes alive in the process, so that tests can see that a manager frees its tree.
  static long GetInstanceCount();

 protected:
  virtual kivcore::geom::PointT<long> DoGetMinimumSize() const = 0;
  virtual void DoGetSnapSizes(std::vector<kivcore::geom::PointT<long>>& sizes) const = 0;
  virtual void DoGetConstraintSize(kivcore::geom::PointT<long>& size) const = 0;
  virtual bool DoGetIsStretchy(bool alongY) const = 0;

 private:
  LayoutManager* mManager;
  LayoutManagerElement* mParent = nullptr;
  // The minimum size remembered during one fit or visibility pass of the manager.
  mutable std::uint64_t mMinimumStamp = 0;
  mutable kivcore::geom::PointT<long> mMinimumMemo;
};

}  // namespace kivworkspace::workspace
