/*
 * Does region arithmetic on half-open rectangles. Adding and subtracting both cut rectangles into
 * pieces around another one, while intersecting clips each piece. Every operation keeps the stored
 * pieces non-empty and free of overlap, and later operations rely on that.
 */
#include "RectSet.h"

#include <algorithm>

namespace win::detail {

// Inverted rectangles count as empty too.
bool IsEmptyRect(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }

bool Contains(const RECT& r, POINT p) {
  return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

RECT IntersectRects(const RECT& a, const RECT& b) {
  RECT r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
         std::min(a.bottom, b.bottom)};
  // Every empty result becomes all zeros, so rectangles that merely touch leave no stray
  // coordinates.
  if (IsEmptyRect(r)) r = RECT{0, 0, 0, 0};
  return r;
}

namespace {

// The parts of `r` outside `cut`, as at most four disjoint rectangles.
void SubtractInto(const RECT& r, const RECT& cut, std::vector<RECT>& out) {
  const RECT inner = IntersectRects(r, cut);
  if (IsEmptyRect(inner)) {
    out.push_back(r);
    return;
  }
  // Bands above and below take the full width; the side pieces take only the rows of the cut, so
  // none overlap. Cutting (3,3,6,6) from (0,0,10,10) leaves (0,0,10,3), (0,6,10,10), (0,3,3,6) and
  // (6,3,10,6).
  if (r.top < inner.top) out.push_back(RECT{r.left, r.top, r.right, inner.top});
  if (inner.bottom < r.bottom) out.push_back(RECT{r.left, inner.bottom, r.right, r.bottom});
  if (r.left < inner.left) out.push_back(RECT{r.left, inner.top, inner.left, inner.bottom});
  if (inner.right < r.right) out.push_back(RECT{inner.right, inner.top, r.right, inner.bottom});
}

}  // namespace

RectSet::RectSet(const RECT& rect) {
  if (!IsEmptyRect(rect)) mRects.push_back(rect);
}

RECT RectSet::Bounds() const {
  if (mRects.empty()) return RECT{0, 0, 0, 0};
  // Starts from a real rectangle, so the origin is not drawn into the bounds.
  RECT b = mRects.front();
  for (const RECT& r : mRects) {
    b.left = std::min(b.left, r.left);
    b.top = std::min(b.top, r.top);
    b.right = std::max(b.right, r.right);
    b.bottom = std::max(b.bottom, r.bottom);
  }
  return b;
}

bool RectSet::Contains(LONG x, LONG y) const {
  return std::any_of(mRects.begin(), mRects.end(),
                     [&](const RECT& r) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; });
}

void RectSet::Offset(LONG dx, LONG dy) {
  for (RECT& r : mRects) {
    r.left += dx;
    r.right += dx;
    r.top += dy;
    r.bottom += dy;
  }
}

void RectSet::Add(const RECT& rect) {
  if (IsEmptyRect(rect)) return;
  // Keep the set disjoint: add only the parts not covered yet.
  std::vector<RECT> pieces{rect};
  // With (0,0,10,10) present, adding (5,0,15,10) stores only (10,0,15,10).
  for (const RECT& have : mRects) {
    std::vector<RECT> next;
    for (const RECT& p : pieces) SubtractInto(p, have, next);
    pieces.swap(next);
    if (pieces.empty()) return;
  }
  mRects.insert(mRects.end(), pieces.begin(), pieces.end());
}

void RectSet::Subtract(const RECT& rect) {
  if (IsEmptyRect(rect)) return;
  std::vector<RECT> next;
  for (const RECT& r : mRects) SubtractInto(r, rect, next);
  mRects.swap(next);
}

void RectSet::IntersectWith(const RECT& rect) {
  std::vector<RECT> next;
  for (const RECT& r : mRects) {
    const RECT i = IntersectRects(r, rect);
    if (!IsEmptyRect(i)) next.push_back(i);
  }
  mRects.swap(next);
}

RectSet RectSet::Intersection(const RectSet& a, const RectSet& b) {
  RectSet out;
  for (const RECT& r : b.mRects) {
    RectSet part = a;
    part.IntersectWith(r);
    // Appended without Add: the rectangles of b are disjoint, so the parts clipped to them are
    // too.
    out.mRects.insert(out.mRects.end(), part.mRects.begin(), part.mRects.end());
  }
  return out;
}

RectSet RectSet::Difference(const RectSet& a, const RectSet& b) {
  RectSet out = a;
  for (const RECT& r : b.mRects) out.Subtract(r);
  return out;
}

}  // namespace win::detail
