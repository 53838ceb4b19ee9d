/*
 * Pins down the arithmetic the layout code rests on: rounding floats to whole pixels, rectangle
 * and point operations, scale matrices and bit flags. Most cases sit on boundaries, such as exact
 * halves, touching edges, values beyond 32 bits and scales of zero, where a small change in a
 * formula would shift a result by one pixel or more. The tests share no state and can run in any
 * order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <kivcore/geom/RectT.h>
#include <kivcore/geom/ScaleMatrixT.h>
#include <kivcore/utility/Flags.h>
#include <kivcore/utility/Rounding.h>

using kivcore::geom::PointT;
using kivcore::geom::RectRounding;
using kivcore::geom::RectT;
using kivcore::geom::RoundPoint;
using kivcore::geom::RoundRect;
using kivcore::utility::NearlyEqual;
using kivcore::utility::RoundToLong;
using LRect = RectT<long>;
using LPoint = PointT<long>;

TEST(RoundToLong, HalvesRoundUpward) {
  // 0.49999999999999994 is the double just below a half; adding 0.5 to it yields exactly 1.0, so a
  // plain floor(x + 0.5) would return 1 instead of 0. Large values stop at the 32-bit limits even
  // where long is wider.
  const struct { double in; long out; } cases[] = {
      {2.5, 3}, {-2.5, -2}, {-0.5, 0}, {-2.7, -3}, {-1.5, -1}, {1.5, 2}, {-0.49, 0},
      {0.49999999999999994, 0}, {-0.50000000000000011, -1}, {0.0, 0}, {-0.0, 0},
      {1e12, 2147483647}, {-1e12, -2147483648L}, {4503599627370497.0, 2147483647},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RoundToLong(c.in), c.out) << c.in;
    // The float overload is tried only for values that survive the trip through float.
    // 0.49999999999999994 would become 0.5f and rightly round to 1, so it is left out.
    if (std::abs(c.in) < 1e6 && double(float(c.in)) == c.in) {
      EXPECT_EQ(RoundToLong(float(c.in)), c.out) << c.in;
    }
  }
  EXPECT_EQ(RoundToLong(0.49999997f), 0);  // the float just below a half
  EXPECT_EQ(RoundToLong(std::nan("")), 0);
}

TEST(RoundRect, ModesByEdges) {
  // The edges are 0.5 and 1.5. Outward gives 0 and 2, inward gives 1 and 1 and thus no area,
  // nearest gives 1 and 2. An unknown mode acts like outward here.
  const RectT<float> half(0.5f, 0.5f, 1.0f, 1.0f);
  EXPECT_EQ(RoundRect(half, kivcore::geom::kRoundOutward), LRect(0, 0, 2, 2));
  EXPECT_EQ(RoundRect(half, kivcore::geom::kRoundInward), LRect(1, 1, 0, 0));
  EXPECT_EQ(RoundRect(half, kivcore::geom::kRoundNearest), LRect(1, 1, 1, 1));
  EXPECT_EQ(RoundRect(half, RectRounding(7)), LRect(0, 0, 2, 2));
  // Width and height are the differences of the rounded edges, not rounded widths.
  EXPECT_EQ(RoundRect(RectT<float>(0.4f, 0.0f, 0.2f, 1.0f), kivcore::geom::kRoundNearest), LRect(0, 0, 1, 1));
  EXPECT_EQ(LRect(RectT<float>(-1.5f, -0.5f, 1.0f, 1.0f), kivcore::geom::kRoundNearest), LRect(-1, 0, 1, 1));
}

// Every mode keeps whole pixels in the 32-bit range, as RoundToLong does; the conversion of a float
// beyond it (or of infinity or NaN) to an integer would be undefined.
TEST(RoundRect, EdgesBeyondThe32BitRangeAreClamped) {
  const float inf = std::numeric_limits<float>::infinity();
  // Written as a subtraction because 2147483648 does not fit a 32-bit long before the minus sign
  // is applied.
  const long lo = -2147483647L - 1;
  const long hi = 2147483647L;
  for (const auto mode : {kivcore::geom::kRoundOutward, kivcore::geom::kRoundInward, kivcore::geom::kRoundNearest}) {
    SCOPED_TRACE(mode);
    // The bottom edge is -inf + inf, which is NaN and becomes 0.
    EXPECT_EQ(RoundRect(RectT<float>(-1e20f, -inf, 2e20f, inf), mode), LRect::FromEdges(lo, lo, hi, 0));
    EXPECT_EQ(RoundRect(RectT<float>(3e9f, 0, 1, std::nanf("")), mode), LRect::FromEdges(hi, 0, hi, 0));
    EXPECT_EQ(RoundPoint(PointT<float>(-inf, 5e9f), mode), LPoint(lo, hi));
  }
}

TEST(RoundPoint, Modes) {
  const PointT<float> p(1.2f, -1.5f);
  // For a point, outward rounds both coordinates up and inward rounds both down, whatever their
  // sign. An unknown mode acts like nearest, unlike in RoundRect.
  EXPECT_EQ(RoundPoint(p, kivcore::geom::kRoundOutward), LPoint(2, -1));
  EXPECT_EQ(RoundPoint(p, kivcore::geom::kRoundInward), LPoint(1, -2));
  EXPECT_EQ(RoundPoint(p, kivcore::geom::kRoundNearest), LPoint(1, -1));
  EXPECT_EQ(RoundPoint(p, RectRounding(7)), LPoint(1, -1));
  EXPECT_EQ(LPoint(p, kivcore::geom::kRoundOutward), LPoint(2, -1));
}

TEST(NearlyEqual, Table) {
  // The tolerance is relative to the size of the values: 100 and 101 differ by 1, within about 2,
  // but 103 is too far. Near zero this is strict, so 0 and 1e-9 do not match even at 0.5.
  const struct { double a, b, tol; bool out; } cases[] = {
      {100, 101, 0.02, true}, {-100, -101, 0.02, true}, {-1, 1, 0.5, false}, {100, 101, 0, false},
      {5, 5, 0, true}, {100, 103, 0.02, false}, {-1, 1, 3, true}, {0, 1e-9, 0.5, false},
  };
  for (const auto& c : cases) EXPECT_EQ(NearlyEqual(c.a, c.b, c.tol), c.out) << c.a << " " << c.b << " " << c.tol;
}

TEST(RectT, EdgesAndContainment) {
  LRect r(10, 20, 30, 40);
  EXPECT_EQ(r.Right(), 40);
  EXPECT_EQ(r.Bottom(), 60);
  // Left and top edges belong to the rectangle, right and bottom do not. The same test applies to
  // an inner rectangle's bottom-right corner, so a rectangle does not contain itself; 29 by 39
  // ends at (39, 59) and fits.
  EXPECT_TRUE(r.Contains(LPoint(10, 20)));
  EXPECT_FALSE(r.Contains(LPoint(40, 30)));
  EXPECT_FALSE(r.Contains(LPoint(20, 60)));
  EXPECT_TRUE(r.Contains(LPoint(39, 59)));
  EXPECT_FALSE(r.Contains(r));
  EXPECT_TRUE(r.Contains(LRect(10, 20, 29, 39)));
  EXPECT_FALSE(r.Contains(LRect(10, 20, 30, 39)));

  LRect e = r;
  // Each setter moves one edge and keeps the opposite one: left from 10 to 15 shrinks the width
  // from 30 to 25.
  e.SetLeft(15);
  EXPECT_EQ(e, LRect(15, 20, 25, 40));
  e.SetTop(0);
  EXPECT_EQ(e, LRect(15, 0, 25, 60));
  e.SetRight(20);
  e.SetBottom(5);
  EXPECT_EQ(e, LRect(15, 0, 5, 5));
  EXPECT_EQ(LRect::FromEdges(1, 2, 4, 8), LRect(1, 2, 3, 6));
  EXPECT_TRUE(LRect(0, 0, 0, 5).IsEmpty());
  EXPECT_TRUE(LRect(0, 0, 5, -1).IsEmpty());
}

TEST(RectT, Intersection) {
  const struct { LRect a, b, out; } cases[] = {
      {{0, 0, 10, 10}, {5, 5, 10, 10}, {5, 5, 5, 5}},
      {{0, 0, 10, 10}, {10, 0, 10, 10}, {0, 0, 0, 0}},   // touching edges only
      {{0, 0, 10, 10}, {0, 10, 10, 10}, {0, 0, 0, 0}},
      {{0, 0, -5, 10}, {-10, -10, 100, 100}, {0, 0, 0, 0}},  // negative width
      {{0, 0, 10, 10}, {2, 3, 4, 5}, {2, 3, 4, 5}},
  };
  for (const auto& c : cases) {
    LRect a = c.a;
    // Intersection leaves its object alone, while Intersect overwrites it. An empty result is all
    // zeros, not a zero-width rectangle at the shared edge.
    EXPECT_EQ(a.Intersection(c.b), c.out);
    EXPECT_EQ(a, c.a);
    a.Intersect(c.b);
    EXPECT_EQ(a, c.out);
  }
}

TEST(RectT, CornersCentreAndAlignment) {
  const LRect r(1, 2, 10, 20);
  // Corners run clockwise from the top-left, and an index outside 0 to 3 such as 9 yields the
  // top-left.
  EXPECT_EQ(r.GetCorner(0), LPoint(1, 2));
  EXPECT_EQ(r.GetCorner(1), LPoint(11, 2));
  EXPECT_EQ(r.GetCorner(2), LPoint(11, 22));
  EXPECT_EQ(r.GetCorner(3), LPoint(1, 22));
  EXPECT_EQ(r.GetCorner(9), LPoint(1, 2));
  // Half of -3 goes down to -2, not toward zero.
  EXPECT_EQ(LRect(0, 0, -3, 5).Center(), LPoint(-2, 2));
  // Put the other's top-left on this one's bottom-right.
  const LRect other(100, 100, 5, 5);
  // The result is the new top-left for the other rectangle. Matching bottom-right to bottom-right
  // subtracts its size: (11 - 5, 22 - 5).
  EXPECT_EQ(r.AlignCorner(2, other, 0), LPoint(11, 22));
  EXPECT_EQ(r.AlignCorner(2, other, 2), LPoint(6, 17));

  LRect in = r;
  in.Inset(1, 2);
  EXPECT_EQ(in, LRect(2, 4, 8, 16));
  // A single value applies to both axes, and a negative one grows the rectangle.
  in.Inset(-1);
  EXPECT_EQ(in, LRect(1, 3, 10, 18));
  EXPECT_EQ(kivcore::geom::SquaredDistance(LPoint(1, 1), LPoint(4, 5)), 25);
  EXPECT_EQ(-LPoint(3, -4), LPoint(-3, 4));
  EXPECT_TRUE(LPoint(1, 2) != LPoint(1, 3));
  EXPECT_FALSE(LPoint(1, 2) != LPoint(1, 2));
}

TEST(RectT, FloatOperations) {
  RectT<float> f(RectT<long>(1, 2, 3, 4));
  // Exact comparison works here because these values are all binary fractions that float holds
  // without error.
  EXPECT_EQ(f, RectT<float>(1, 2, 3, 4));
  f.Offset(PointT<float>(0.5f, -0.5f));
  EXPECT_EQ(f, RectT<float>(1.5f, 1.5f, 3, 4));
  f.Inset(0.25f, 0.5f);
  EXPECT_EQ(f, RectT<float>(1.75f, 2.0f, 2.5f, 3.0f));
  EXPECT_EQ(f.TopRight(), PointT<float>(4.25f, 2.0f));
  EXPECT_EQ(f.BottomLeft(), PointT<float>(1.75f, 5.0f));
  PointT<float> p(2, 3);
  p *= PointT<float>(2, 0.5f);
  EXPECT_EQ(p, PointT<float>(4, 1.5f));
  p -= 1.0f;
  EXPECT_EQ(p, PointT<float>(3, 0.5f));
  EXPECT_EQ(p + PointT<float>(1, 1), PointT<float>(4, 1.5f));
}

TEST(ScaleMatrix, InvertAndError) {
  // The arguments are the two offsets, then the two scales: 1 * 2 + 10 = 12 and 1 * 4 - 4 = 0. The
  // inverse offset is the negated offset over the scale, -10 / 2 = -5 and 4 / 4 = 1.
  kivcore::geom::ScaleMatrixT<float> m(10, -4, 2, 4);
  EXPECT_EQ(m.Transformed(PointT<float>(1, 1)), PointT<float>(12, 0));
  ASSERT_TRUE(m.Invert(true));
  EXPECT_FLOAT_EQ(m.sx, 0.5f);
  EXPECT_FLOAT_EQ(m.sy, 0.25f);
  EXPECT_FLOAT_EQ(m.tx, -5.0f);
  EXPECT_FLOAT_EQ(m.ty, 1.0f);
  EXPECT_EQ(m.Transformed(PointT<float>(12, 0)), PointT<float>(1, 1));

  kivcore::geom::ScaleMatrixT<float> flat(3, 3, 0, 2);
  // On failure the matrix is still modified: the zero scale stays 0 and the other axis is inverted
  // to 0.5. The argument selects between returning false and throwing.
  EXPECT_FALSE(flat.Invert(false));
  EXPECT_EQ(flat.sx, 0.0f);
  EXPECT_EQ(flat.sy, 0.5f);
  kivcore::geom::ScaleMatrixT<float> raise(0, 0, 1, 0);
  try {
    raise.Invert(true);
    FAIL() << "no error";
  } catch (const kivcore::config::Error& e) {
    EXPECT_EQ(e.Group(), 107u);
    EXPECT_EQ(e.Code(), 0);
    EXPECT_EQ(e.Level(), 1);
    EXPECT_STREQ(e.what(), "Matrix cannot be inverted.");
  }
}

TEST(Flags, SetTestClear) {
  kivcore::utility::Flags<unsigned char> f(0x15);
  EXPECT_TRUE(f.Test(0x04));
  // One common bit is enough: 0x06 shares 0x04 with 0x15, while 0x0A shares none.
  EXPECT_TRUE(f.Test(0x06));
  EXPECT_FALSE(f.Test(0x0A));
  // Clearing 0x05 from 0x15 leaves 0x10; other bits are kept in each step, and the second argument
  // defaults to setting.
  f.Set(0x05, false);
  EXPECT_EQ(f.Get(), 0x10);
  f.Set(0x03, true);
  EXPECT_EQ(f.Get(), 0x13);
  f.Set(0x40);
  EXPECT_EQ(f.Get(), 0x53);
  f = f;
  EXPECT_EQ(f.Get(), 0x53);
  kivcore::utility::Flags<long> l(-1);
  // -1 has every bit set, so clearing the lowest one gives -2.
  l.Set(1, false);
  EXPECT_EQ(l.Get(), -2);
}
