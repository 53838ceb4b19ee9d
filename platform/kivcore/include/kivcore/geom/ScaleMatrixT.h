#pragma once
// A scale-and-translate matrix: (x, y) maps to (sx * x + tx, sy * y + ty).
#include <kivcore/config/Error.h>
#include <kivcore/geom/RectT.h>

namespace kivcore::geom {

template <typename T>
struct ScaleMatrixT {
  T tx = 0;
  T ty = 0;
  T sx = 1;
  T sy = 1;

  constexpr ScaleMatrixT() = default;
  constexpr ScaleMatrixT(T ptx, T pty, T psx, T psy) : tx(ptx), ty(pty), sx(psx), sy(psy) {}

  void Transform(PointT<T>& p) const { p.x = sx * p.x + tx; p.y = sy * p.y + ty; }
  PointT<T> Transformed(PointT<T> p) const { Transform(p); return p; }

  // Inverts in place. A zero scale becomes 0 (that axis collapses); the answer is false then, and
  // with `raiseError` the error 107/0 is raised after the matrix has been changed.
  bool Invert(bool raiseError) {
    const bool invertible = sx != 0 && sy != 0;
    sx = sx != 0 ? T(1) / sx : T(0);
    sy = sy != 0 ? T(1) / sy : T(0);
    tx = -tx * sx;
    ty = -ty * sy;
    if (!invertible && raiseError)
      config::ThrowError(1, "$$$/kiv/geom/matrix/Error/NonInvertableMatrix=Matrix cannot be inverted.", 107, 0, true);
    return invertible;
  }
};

}  // namespace kivcore::geom
