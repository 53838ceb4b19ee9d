/*
 * Records path steps in a list and interprets them later: GetBounds works out a box without Cairo,
 * and Append replays the steps into a context. The recording methods decide what each point slot
 * means, so a change there must be matched in both switches.
 */
#include "skervin/CairoPath.h"

#include <algorithm>

namespace kivui::skervin::cairo {

void Path::MoveTo(const PointT<float>& p) { mOps.push_back({Op::kMove, {p, {}, {}}}); }
void Path::LineTo(const PointT<float>& p) { mOps.push_back({Op::kLine, {p, {}, {}}}); }
void Path::CurveTo(const PointT<float>& c1, const PointT<float>& c2, const PointT<float>& end) {
  mOps.push_back({Op::kCurve, {c1, c2, end}});
}
void Path::AddRect(const RectT<float>& r) {
  // The second slot holds the size, not the opposite corner.
  mOps.push_back({Op::kRect, {{r.x, r.y}, {r.width, r.height}, {}}});
}
void Path::Close() { mOps.push_back({Op::kClose, {}}); }

RectT<float> Path::GetBounds() const {
  bool any = false;
  float l = 0, t = 0, r = 0, b = 0;
  auto add = [&](const PointT<float>& p) {
    // The first point sets all four edges; otherwise the zero start values would stretch the box
    // to the origin. A path without points yields zero edges.
    if (!any) {
      l = r = p.x;
      t = b = p.y;
      any = true;
    }
    l = std::min(l, p.x);
    r = std::max(r, p.x);
    t = std::min(t, p.y);
    b = std::max(b, p.y);
  };
  for (const Step& s : mOps) {
    switch (s.op) {
      case Op::kMove:
      case Op::kLine: add(s.p[0]); break;
      // Control points count too, so the box encloses the curve but can be larger. From 0,0
      // through 0,40 and 30,40 to 30,0 the box is 40 high, though the curve reaches only 30.
      case Op::kCurve: add(s.p[0]); add(s.p[1]); add(s.p[2]); break;
      // Corner 10,20 with size 30,40 adds the points 10,20 and 40,60.
      case Op::kRect: add(s.p[0]); add(s.p[0] + s.p[1]); break;
      case Op::kClose: break;
    }
  }
  return RectT<float>::FromEdges(l, t, r, b);
}

void Path::Append(cairo_t* cr) const {
  cairo_new_path(cr);
  for (const Step& s : mOps) {
    switch (s.op) {
      case Op::kMove: cairo_move_to(cr, s.p[0].x, s.p[0].y); break;
      case Op::kLine: cairo_line_to(cr, s.p[0].x, s.p[0].y); break;
      case Op::kCurve: cairo_curve_to(cr, s.p[0].x, s.p[0].y, s.p[1].x, s.p[1].y, s.p[2].x, s.p[2].y); break;
      case Op::kRect: cairo_rectangle(cr, s.p[0].x, s.p[0].y, s.p[1].x, s.p[1].y); break;
      case Op::kClose: cairo_close_path(cr); break;
    }
  }
}

}  // namespace kivui::skervin::cairo
