/*
 * Splits a rectangle between two children at a stored fraction from 0 to 1 and converts that
 * fraction to and from pixels. The pixel position and the draw rectangle go through GetPlacement,
 * which bends the stored fraction to the children's minimum sizes without overwriting it. Size,
 * stretch and snap queries recurse into the visible subtrees and merge the answers.
 * SavePlacementState keeps a second fraction and rectangle, from which the Prev methods work.
 */
#include <kivworkspace/workspace/Splitter.h>

#include <algorithm>

#include <kivworkspace/workspace/LayoutManager.h>

namespace kivworkspace::workspace {

using kivcore::geom::PointT;
using kivcore::geom::RectT;

namespace {
float Clamp01(float p) { return p < 0.0f ? 0.0f : (p > 1.0f ? 1.0f : p); }
}  // namespace

Splitter::Splitter(LayoutManager* manager, bool vertical) : LayoutManagerElement(manager), mVertical(vertical) {}

Splitter::~Splitter() = default;

// An element in neither slot changes nothing. The old child is not deleted and the new one's
// parent is not set here.
void Splitter::ReplaceElement(LayoutManagerElement* oldChild, LayoutManagerElement* newChild) {
  if (mLeftOrTop == oldChild) {
    mLeftOrTop = newChild;
  } else if (mRightOrBottom == oldChild) {
    mRightOrBottom = newChild;
  }
}

// Anything that is not a splitter, null included, counts as the same orientation.
bool Splitter::SameOrientation(const LayoutManagerElement* element) const {
  const auto* other = dynamic_cast<const Splitter*>(element);
  return other == nullptr || other->mVertical == mVertical;
}

void Splitter::SetPlacement(float placement) { mPlacement = Clamp01(placement); }

void Splitter::SetPlacementNormalize(float placement) { mPlacement = Clamp01(placement); }

long Splitter::CalcPixelPlacement(float placement, const RectT<long>& r) const {
  // One rounding to float of the exact product and sum, then half up by truncation.
  const long double exact = static_cast<long double>(placement) * static_cast<float>(AxisExtent(r)) +
                            static_cast<float>(AxisOrigin(r));
  // For placement 0.5, origin 10 and extent 101 the sum is 60.5, which ends as pixel 61.
  const float t = static_cast<float>(exact);
  return static_cast<long>(static_cast<double>(t) + 0.5);
}

bool Splitter::CalcPlacement(long pixel, float& placement) const {
  const long extent = AxisExtent(mLocation);
  // A zero extent would divide by zero; placement then keeps the caller's value. The result is not
  // clamped, so callers do that.
  if (extent == 0) return false;
  placement = static_cast<float>(pixel - AxisOrigin(mLocation)) / static_cast<float>(extent);
  return true;
}

float Splitter::GetPlacement() const {
  float p = mPlacement;
  if (IsVisible()) {
    const long a = AlongAxis(mLeftOrTop->GetMinimumSize());
    const long b = AlongAxis(mRightOrBottom->GetMinimumSize());
    const long extent = AxisExtent(mLocation);
    // Too little room for both minimums splits evenly. Otherwise at most one side can be short:
    // with extent 200, minimums 50 and 40 and a stored 0.1, left is 20, so the result is 50/200 =
    // 0.25.
    if (extent < a + b) {
      p = 0.5f;
    } else {
      long left = 0;
      long right = 0;
      GetPlacementSizes(left, right);
      const long origin = AxisOrigin(mLocation);
      if (left < a) {
        CalcPlacement(origin + a, p);
      } else if (right < b) {
        CalcPlacement(origin + extent - b, p);
      }
    }
  }
  return Clamp01(p);
}

long Splitter::GetPixelPlacement() const { return CalcPixelPlacement(GetPlacement(), mLocation); }

void Splitter::SetPixelPlacement(long pixel) {
  float p = 0.0f;
  if (CalcPlacement(pixel, p)) mPlacement = Clamp01(p);
}

long Splitter::GetPrevPixelPlacement() const { return CalcPixelPlacement(mPrevPlacement, mPrevLocation); }

void Splitter::GetSizesAt(float placement, const RectT<long>& r, long& leftOrTop, long& rightOrBottom) const {
  const long pixel = CalcPixelPlacement(placement, r);
  leftOrTop = pixel - AxisOrigin(r);
  rightOrBottom = AxisOrigin(r) + AxisExtent(r) - pixel;
}

// Uses the raw mPlacement: GetPlacement calls this method, so asking it here would recurse without
// end.
void Splitter::GetPlacementSizes(long& leftOrTop, long& rightOrBottom) const {
  GetSizesAt(mPlacement, mLocation, leftOrTop, rightOrBottom);
}

void Splitter::GetPrevPlacementSizes(long& leftOrTop, long& rightOrBottom) const {
  GetSizesAt(mPrevPlacement, mPrevLocation, leftOrTop, rightOrBottom);
}

void Splitter::SavePlacementState() {
  // Saves the adjusted placement with its rectangle, so the earlier line can be recomputed after
  // either changes.
  mPrevPlacement = GetPlacement();
  mPrevLocation = mLocation;
}

RectT<long> Splitter::GetDrawRect() const {
  RectT<long> r = mLocation;
  if (mVertical) {
    r.x = GetPixelPlacement();
    r.width = 0;
  } else {
    r.y = GetPixelPlacement();
    r.height = 0;
  }
  if (mLeftOrTop != nullptr) {
    const long h = GetLayoutManager() != nullptr ? GetLayoutManager()->GetSplitterHalfWidth() : 0;
    // Grows the line on all four sides, so it also reaches past both ends: a vertical line at x
    // 120 with half width 3 covers 117 to 123.
    r.x -= h;
    r.y -= h;
    r.width += 2 * h;
    r.height += 2 * h;
  }
  return r;
}

bool Splitter::ContainsPoint(long x, long y) const { return GetDrawRect().Contains(PointT<long>(x, y)); }

bool Splitter::AllowSnapping(bool alongY, Frame* target) const {
  if (IsLeftOrTopSubtreeVisible() && !mLeftOrTop->AllowSnapping(alongY, target)) return false;
  if (IsRightOrBottomSubtreeVisible() && !mRightOrBottom->AllowSnapping(alongY, target)) return false;
  return true;
}

namespace {
// Along the axis the sizes add up, across it the larger one holds.
PointT<long> Combine(bool vertical, const PointT<long>& a, const PointT<long>& b) {
  return vertical ? PointT<long>(a.x + b.x, std::max(a.y, b.y)) : PointT<long>(std::max(a.x, b.x), a.y + b.y);
}
}  // namespace

// A hidden subtree adds nothing. A vertical splitter with minimums (100, 50) and (80, 70) needs
// (180, 70), a horizontal one (100, 120).
PointT<long> Splitter::DoGetMinimumSize() const {
  PointT<long> a;
  PointT<long> b;
  if (IsLeftOrTopSubtreeVisible()) a = mLeftOrTop->GetMinimumSize();
  if (IsRightOrBottomSubtreeVisible()) b = mRightOrBottom->GetMinimumSize();
  return Combine(mVertical, a, b);
}

void Splitter::DoGetConstraintSize(PointT<long>& size) const {
  PointT<long> a;
  PointT<long> b;
  if (IsLeftOrTopSubtreeVisible()) mLeftOrTop->GetConstraintSize(a);
  if (IsRightOrBottomSubtreeVisible()) mRightOrBottom->GetConstraintSize(b);
  size = Combine(mVertical, a, b);
}

bool Splitter::DoGetIsStretchy(bool alongY) const {
  return (IsLeftOrTopSubtreeVisible() && mLeftOrTop->IsStretchy(alongY)) ||
         (IsRightOrBottomSubtreeVisible() && mRightOrBottom->IsStretchy(alongY));
}

void Splitter::DoGetSnapSizes(std::vector<PointT<long>>& sizes) const {
  if (IsLeftOrTopSubtreeVisible()) mLeftOrTop->GetSnapSizes(sizes);
  if (IsRightOrBottomSubtreeVisible()) {
    // The second child's sizes are offset by the split line's coordinate (not by its distance
    // from the splitter's origin).
    std::vector<PointT<long>> second;
    // A separate list keeps the shift off sizes already in the output.
    mRightOrBottom->GetSnapSizes(second);
    const long pixel = GetPixelPlacement();
    for (PointT<long> s : second) {
      (mVertical ? s.x : s.y) += pixel;
      sizes.push_back(s);
    }
  }
}

}  // namespace kivworkspace::workspace
