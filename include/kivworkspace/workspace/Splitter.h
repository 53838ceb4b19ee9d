#pragma once
// An inner node of the layout tree: divides its rectangle in two at a proportional position.
// A vertical splitter has a vertical split line: its children lie side by side.
#include <kivworkspace/workspace/LayoutManagerElement.h>

namespace kivworkspace::workspace {

class Splitter : public LayoutManagerElement {
 public:
  Splitter(LayoutManager* manager, bool vertical);
  ~Splitter() override;

  bool AllowSnapping(bool alongY, Frame* target) const override;

  const kivcore::geom::RectT<long>& GetLocation() const { return mLocation; }
  void SetLocation(const kivcore::geom::RectT<long>& location) { mLocation = location; }
  bool IsVertical() const { return mVertical; }
  void SetVertical(bool vertical) { mVertical = vertical; }
  bool GetConstrained() const { return mConstrained; }
  void SetConstrained(bool constrained) { mConstrained = constrained; }
  void SetLeftOrTopVisible(bool visible) { mLeftOrTopVisible = visible; }
  void SetRightOrBottomVisible(bool visible) { mRightOrBottomVisible = visible; }
  bool GetLeftOrTopVisibleFlag() const { return mLeftOrTopVisible; }
  bool GetRightOrBottomVisibleFlag() const { return mRightOrBottomVisible; }
  // The setters do not set the child's parent.
  LayoutManagerElement* GetLeftOrTop() const { return mLeftOrTop; }
  void SetLeftOrTop(LayoutManagerElement* child) { mLeftOrTop = child; }
  LayoutManagerElement* GetRightOrBottom() const { return mRightOrBottom; }
  void SetRightOrBottom(LayoutManagerElement* child) { mRightOrBottom = child; }
  float GetPrevPlacement() const { return mPrevPlacement; }
  const kivcore::geom::RectT<long>& GetPrevLocation() const { return mPrevLocation; }

  // A side counts when it is flagged visible and holds a child.
  bool IsLeftOrTopSubtreeVisible() const { return mLeftOrTopVisible && mLeftOrTop != nullptr; }
  bool IsRightOrBottomSubtreeVisible() const { return mRightOrBottomVisible && mRightOrBottom != nullptr; }
  bool IsVisible() const { return IsLeftOrTopSubtreeVisible() && IsRightOrBottomSubtreeVisible(); }

  // The slot holding `oldChild` (left-or-top tested first) takes `newChild`.
  void ReplaceElement(LayoutManagerElement* oldChild, LayoutManagerElement* newChild);
  // True for anything but a splitter of the other orientation.
  bool SameOrientation(const LayoutManagerElement* element) const;

  // Both store the placement clamped to 0..1.
  void SetPlacement(float placement);
  void SetPlacementNormalize(float placement);
  // The stored placement corrected so that both counting children get their minimum sizes.
  float GetPlacement() const;

  // The absolute pixel coordinate of placement p in r along this splitter's axis.
  long CalcPixelPlacement(float placement, const kivcore::geom::RectT<long>& r) const;
  // false when the location has no extent along the axis.
  bool CalcPlacement(long pixel, float& placement) const;
  long GetPixelPlacement() const;
  void SetPixelPlacement(long pixel);
  long GetPrevPixelPlacement() const;
  // The sizes of both sides at the stored placement.
  void GetPlacementSizes(long& leftOrTop, long& rightOrBottom) const;
  void GetPrevPlacementSizes(long& leftOrTop, long& rightOrBottom) const;
  void SavePlacementState();

  // The split line widened by the manager's splitter half-width; also the hit area.
  kivcore::geom::RectT<long> GetDrawRect() const;
  bool ContainsPoint(long x, long y) const;

  // Along the axis: x for a vertical splitter, y for a horizontal one.
  long AxisOrigin(const kivcore::geom::RectT<long>& r) const { return mVertical ? r.x : r.y; }
  long AxisExtent(const kivcore::geom::RectT<long>& r) const { return mVertical ? r.width : r.height; }
  long AlongAxis(const kivcore::geom::PointT<long>& p) const { return mVertical ? p.x : p.y; }

 protected:
  kivcore::geom::PointT<long> DoGetMinimumSize() const override;
  void DoGetSnapSizes(std::vector<kivcore::geom::PointT<long>>& sizes) const override;
  void DoGetConstraintSize(kivcore::geom::PointT<long>& size) const override;
  bool DoGetIsStretchy(bool alongY) const override;

 private:
  void GetSizesAt(float placement, const kivcore::geom::RectT<long>& r, long& leftOrTop, long& rightOrBottom) const;

  float mPrevPlacement = 0.0f;
  kivcore::geom::RectT<long> mPrevLocation;
  float mPlacement = 0.5f;
  kivcore::geom::RectT<long> mLocation;
  bool mVertical;
  bool mConstrained = false;
  bool mLeftOrTopVisible = true;
  bool mRightOrBottomVisible = true;
  LayoutManagerElement* mLeftOrTop = nullptr;
  LayoutManagerElement* mRightOrBottom = nullptr;
};

}  // namespace kivworkspace::workspace
