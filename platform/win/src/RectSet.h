/*
 * Declares the region type behind window update areas, together with the rectangle helpers that
 * its operations and the monitor code share.
 */
#pragma once
// A region as a set of disjoint rectangles (right and bottom exclusive).
#include <vector>

#include <win/Types.h>

namespace win::detail {

class RectSet {
 public:
  RectSet() = default;
  explicit RectSet(const RECT& rect);

  bool IsEmpty() const { return mRects.empty(); }
  const std::vector<RECT>& Rects() const { return mRects; }
  RECT Bounds() const;
  bool Contains(LONG x, LONG y) const;

  void Offset(LONG dx, LONG dy);
  void Add(const RECT& rect);
  void Subtract(const RECT& rect);
  void IntersectWith(const RECT& rect);

  static RectSet Intersection(const RectSet& a, const RectSet& b);
  static RectSet Difference(const RectSet& a, const RectSet& b);

 private:
  // Never holds an empty or overlapping rectangle, which is why IsEmpty can simply test the
  // vector. The order of the pieces carries no meaning.
  std::vector<RECT> mRects;
};

bool IsEmptyRect(const RECT& r);
bool Contains(const RECT& r, POINT p);
RECT IntersectRects(const RECT& a, const RECT& b);

}  // namespace win::detail
