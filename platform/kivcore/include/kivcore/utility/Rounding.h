#pragma once
// Rounding to whole pixels and comparing doubles with a relative tolerance.
#include <cmath>
#include <cstdint>
#include <limits>

namespace kivcore::utility {

namespace detail {
// A whole value clamped to the 32-bit range the pixel types were made for; NaN gives 0.
inline long ClampWhole(long double r) {
  if (std::isnan(r)) return 0;
  constexpr long double lo = std::numeric_limits<int32_t>::min();
  constexpr long double hi = std::numeric_limits<int32_t>::max();
  if (r <= lo) return std::numeric_limits<int32_t>::min();
  if (r >= hi) return std::numeric_limits<int32_t>::max();
  return static_cast<long>(r);
}
// floor(x + 0.5) in extended precision, so that no input one ulp below a half rounds up
// (0.49999999999999994 gives 0).
inline long RoundWide(long double x) { return ClampWhole(std::floor(x + 0.5L)); }
}  // namespace detail

// The nearest integer, halves upward: 2.5 gives 3, -2.5 gives -2, -0.5 gives 0.
inline long RoundToLong(float x) { return detail::RoundWide(x); }
inline long RoundToLong(double x) { return detail::RoundWide(x); }

// True when a and b differ by less than `tolerance` times the larger magnitude of the pair;
// a tolerance of 0 accepts only equal values.
inline bool NearlyEqual(double a, double b, double tolerance) {
  if (a == b) return true;
  const double lo = a < b ? a : b;
  const double hi = a < b ? b : a;
  const double scale = hi < 0 ? -lo : hi;
  if (tolerance == 0) return false;
  return (hi - lo) < scale * tolerance;
}

}  // namespace kivcore::utility
