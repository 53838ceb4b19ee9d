#pragma once
// Points and rectangles in pixels (long) and in float, and the rules that make float geometry
// whole. A rectangle is x, y, width, height; its right and bottom edges lie outside it.
#include <cmath>
#include <type_traits>

#include <kivcore/utility/Rounding.h>

namespace kivcore::geom {

enum RectRounding { kRoundOutward = 0, kRoundInward = 1, kRoundNearest = 2 };

template <typename T>
struct PointT {
  T x = 0;
  T y = 0;

  constexpr PointT() = default;
  constexpr PointT(T px, T py) : x(px), y(py) {}
  template <typename U, typename = std::enable_if_t<!std::is_same_v<T, U>>>
  explicit constexpr PointT(const PointT<U>& p) : x(static_cast<T>(p.x)), y(static_cast<T>(p.y)) {}
  // A float point made whole (mode 0 ceiling, 1 floor, anything else nearest).
  inline PointT(const PointT<float>& p, RectRounding mode);

  constexpr bool operator==(const PointT& o) const { return x == o.x && y == o.y; }
  constexpr bool operator!=(const PointT& o) const { return !(*this == o); }
  PointT& operator+=(const PointT& o) { x += o.x; y += o.y; return *this; }
  PointT& operator-=(const PointT& o) { x -= o.x; y -= o.y; return *this; }
  PointT& operator-=(T v) { x -= v; y -= v; return *this; }
  PointT& operator*=(const PointT& o) { x *= o.x; y *= o.y; return *this; }
  constexpr PointT operator+(const PointT& o) const { return {T(x + o.x), T(y + o.y)}; }
  constexpr PointT operator-(const PointT& o) const { return {T(x - o.x), T(y - o.y)}; }
  constexpr PointT operator-() const { return {T(-x), T(-y)}; }
};

// (b.x - a.x)^2 + (b.y - a.y)^2.
template <typename T>
constexpr T SquaredDistance(const PointT<T>& a, const PointT<T>& b) {
  const T dx = b.x - a.x;
  const T dy = b.y - a.y;
  return dx * dx + dy * dy;
}

template <typename T>
struct RectT {
  T x = 0;
  T y = 0;
  T width = 0;
  T height = 0;

  constexpr RectT() = default;
  constexpr RectT(T px, T py, T w, T h) : x(px), y(py), width(w), height(h) {}
  template <typename U, typename = std::enable_if_t<!std::is_same_v<T, U>>>
  explicit constexpr RectT(const RectT<U>& r)
      : x(static_cast<T>(r.x)), y(static_cast<T>(r.y)), width(static_cast<T>(r.width)), height(static_cast<T>(r.height)) {}
  // A float rectangle made whole by its edges (see RoundRect).
  inline RectT(const RectT<float>& r, RectRounding mode);

  static constexpr RectT FromEdges(T left, T top, T right, T bottom) {
    return RectT(left, top, right - left, bottom - top);
  }

  constexpr T Left() const { return x; }
  constexpr T Top() const { return y; }
  constexpr T Right() const { return x + width; }
  constexpr T Bottom() const { return y + height; }
  constexpr bool IsEmpty() const { return width <= 0 || height <= 0; }
  constexpr PointT<T> Origin() const { return {x, y}; }
  constexpr PointT<T> Size() const { return {width, height}; }
  constexpr PointT<T> TopRight() const { return {T(x + width), y}; }
  constexpr PointT<T> BottomLeft() const { return {x, T(y + height)}; }
  constexpr PointT<T> BottomRight() const { return {T(x + width), T(y + height)}; }

  // Moves one edge and keeps the opposite one.
  void SetLeft(T v) { width = x + width - v; x = v; }
  void SetTop(T v) { height = y + height - v; y = v; }
  void SetRight(T v) { width = v - x; }
  void SetBottom(T v) { height = v - y; }
  void SetEdges(T left, T top, T right, T bottom) { *this = FromEdges(left, top, right, bottom); }

  constexpr bool Contains(const PointT<T>& p) const {
    return x <= p.x && p.x < x + width && y <= p.y && p.y < y + height;
  }
  // The other's far edges must lie strictly inside, so a rectangle does not contain itself.
  constexpr bool Contains(const RectT& o) const {
    return o.x >= x && o.y >= y && o.x + o.width < x + width && o.y + o.height < y + height;
  }

  // The overlap; all zero when it has no area.
  void Intersect(const RectT& o) {
    const T l = x > o.x ? x : o.x;
    const T t = y > o.y ? y : o.y;
    const T r = Right() < o.Right() ? Right() : o.Right();
    const T b = Bottom() < o.Bottom() ? Bottom() : o.Bottom();
    if (r - l <= 0 || b - t <= 0) {
      *this = RectT();
    } else {
      *this = FromEdges(l, t, r, b);
    }
  }
  RectT Intersection(const RectT& o) const {
    RectT r = *this;
    r.Intersect(o);
    return r;
  }

  // Halves by arithmetic shift for pixels, so -3 halves to -2.
  constexpr PointT<T> Center() const {
    if constexpr (std::is_integral_v<T>) {
      return {T(x + (width >> 1)), T(y + (height >> 1))};
    } else {
      return {x + width / 2, y + height / 2};
    }
  }

  // 0 top-left, 1 top-right, 2 bottom-right, 3 bottom-left; any other value top-left.
  constexpr PointT<T> GetCorner(int n) const {
    switch (n) {
      case 1: return TopRight();
      case 2: return BottomRight();
      case 3: return BottomLeft();
      default: return Origin();
    }
  }
  // The origin `other` would need for its corner b to lie on this rectangle's corner a.
  constexpr PointT<T> AlignCorner(int a, const RectT& other, int b) const {
    return other.Origin() + (GetCorner(a) - other.GetCorner(b));
  }

  void Offset(const PointT<T>& p) { x += p.x; y += p.y; }
  void Inset(T dx, T dy) { x += dx; width -= 2 * dx; y += dy; height -= 2 * dy; }
  void Inset(T a) { Inset(a, a); }

  constexpr bool operator==(const RectT& o) const {
    return x == o.x && y == o.y && width == o.width && height == o.height;
  }
  constexpr bool operator!=(const RectT& o) const { return !(*this == o); }
};

namespace detail {
// Like RoundToLong, floor and ceiling keep to the 32-bit range.
inline long Floor(float v) { return utility::detail::ClampWhole(std::floor(v)); }
inline long Ceil(float v) { return utility::detail::ClampWhole(std::ceil(v)); }
}  // namespace detail

// Makes a float rectangle whole by its edges: outward (mode 0 and any unknown mode) floors the
// origin and ceils the far edges, inward does the reverse, nearest rounds each edge.
inline RectT<long> RoundRect(const RectT<float>& r, RectRounding mode) {
  const float right = r.x + r.width;
  const float bottom = r.y + r.height;
  long l, t, rr, b;
  switch (mode) {
    case kRoundInward:
      l = detail::Ceil(r.x); t = detail::Ceil(r.y);
      rr = detail::Floor(right); b = detail::Floor(bottom);
      break;
    case kRoundNearest:
      l = utility::RoundToLong(r.x); t = utility::RoundToLong(r.y);
      rr = utility::RoundToLong(right); b = utility::RoundToLong(bottom);
      break;
    default:
      l = detail::Floor(r.x); t = detail::Floor(r.y);
      rr = detail::Ceil(right); b = detail::Ceil(bottom);
      break;
  }
  return RectT<long>(l, t, rr - l, b - t);
}

// Mode 0 takes the ceiling, mode 1 the floor, any other value the nearest.
inline PointT<long> RoundPoint(const PointT<float>& p, RectRounding mode) {
  switch (mode) {
    case kRoundOutward: return {detail::Ceil(p.x), detail::Ceil(p.y)};
    case kRoundInward: return {detail::Floor(p.x), detail::Floor(p.y)};
    default: return {utility::RoundToLong(p.x), utility::RoundToLong(p.y)};
  }
}

template <typename T>
inline RectT<T>::RectT(const RectT<float>& r, RectRounding mode) {
  static_assert(std::is_integral_v<T>, "only float rectangles are rounded");
  const RectT<long> whole = RoundRect(r, mode);
  x = whole.x; y = whole.y; width = whole.width; height = whole.height;
}

template <typename T>
inline PointT<T>::PointT(const PointT<float>& p, RectRounding mode) {
  static_assert(std::is_integral_v<T>, "only float points are rounded");
  const PointT<long> whole = RoundPoint(p, mode);
  x = whole.x; y = whole.y;
}

}  // namespace kivcore::geom
