#include "skervin/CairoObjects.h"

#include <algorithm>

#include <kivcore/config/Error.h>

namespace kivui::skervin::cairo {

void ThrowForeignObject() {
  kivcore::config::ThrowError(1, "$$$/kiv/utility/Error/InvalidTypeConversion=Invalid type conversion.", 105, 21);
}

void SetSourceColor(cairo_t* cr, const ColorRGBA& c) { cairo_set_source_rgba(cr, c.red, c.green, c.blue, c.alpha); }

void Brush::Apply(cairo_t* cr) const {
  if (!mShader) {
    SetSourceColor(cr, mColor);
    return;
  }
  const PointT<float> a = mShader->GetStart();
  const PointT<float> b = mShader->GetEnd();
  cairo_pattern_t* pattern = cairo_pattern_create_linear(a.x, a.y, b.x, b.y);
  const ColorRGBA c0 = mShader->GetStartColor();
  const ColorRGBA c1 = mShader->GetEndColor();
  cairo_pattern_add_color_stop_rgba(pattern, 0, c0.red, c0.green, c0.blue, c0.alpha);
  cairo_pattern_add_color_stop_rgba(pattern, 1, c1.red, c1.green, c1.blue, c1.alpha);
  cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
  cairo_set_source(cr, pattern);
  cairo_pattern_destroy(pattern);
}

void Path::MoveTo(const PointT<float>& p) { mOps.push_back({Op::kMove, {p, {}, {}}}); }
void Path::LineTo(const PointT<float>& p) { mOps.push_back({Op::kLine, {p, {}, {}}}); }
void Path::CurveTo(const PointT<float>& c1, const PointT<float>& c2, const PointT<float>& end) {
  mOps.push_back({Op::kCurve, {c1, c2, end}});
}
void Path::AddRect(const RectT<float>& r) {
  mOps.push_back({Op::kRect, {{r.x, r.y}, {r.width, r.height}, {}}});
}
void Path::Close() { mOps.push_back({Op::kClose, {}}); }

RectT<float> Path::GetBounds() const {
  bool any = false;
  float l = 0, t = 0, r = 0, b = 0;
  auto add = [&](const PointT<float>& p) {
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
      case Op::kCurve: add(s.p[0]); add(s.p[1]); add(s.p[2]); break;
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

Font::Font(const kivcore::UTF8String& name, int style, float size) : mName(name), mStyle(style), mSize(size) {
  mFace = cairo_toy_font_face_create(mName.c_str(), (style & 2) ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                                     (style & 1) ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_matrix_t fontMatrix, identity;
  cairo_matrix_init_scale(&fontMatrix, size, size);
  cairo_matrix_init_identity(&identity);
  cairo_font_options_t* options = cairo_font_options_create();
  // Metrics must not depend on the device: text widths are part of what layouts rely on.
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  mScaled = cairo_scaled_font_create(mFace, &fontMatrix, &identity, options);
  cairo_font_options_destroy(options);
}

Font::~Font() {
  cairo_scaled_font_destroy(mScaled);
  cairo_font_face_destroy(mFace);
}

PointT<float> Font::MeasureText(const kivcore::UTF16String& text) const {
  const kivcore::UTF8String utf8 = kivcore::utility::UTF16to8(kivcore::utility::View(text));
  cairo_text_extents_t te;
  cairo_scaled_font_text_extents(mScaled, utf8.c_str(), &te);
  cairo_font_extents_t fe;
  cairo_scaled_font_extents(mScaled, &fe);
  return {float(te.x_advance), float(fe.height)};
}

float Font::GetAscent() const {
  cairo_font_extents_t fe;
  cairo_scaled_font_extents(mScaled, &fe);
  return float(fe.ascent);
}

void Font::Apply(cairo_t* cr) const {
  cairo_set_font_face(cr, mFace);
  cairo_set_font_size(cr, mSize);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
}

PointT<long> Image::GetSize() const {
  return {cairo_image_surface_get_width(mImage), cairo_image_surface_get_height(mImage)};
}

ColorRGBA Image::GetPixel(long x, long y) const { return ReadImagePixel(mImage, x, y); }

ColorRGBA ReadImagePixel(cairo_surface_t* image, long x, long y) {
  cairo_surface_flush(image);
  const long w = cairo_image_surface_get_width(image);
  const long h = cairo_image_surface_get_height(image);
  if (x < 0 || y < 0 || x >= w || y >= h || cairo_image_surface_get_format(image) != CAIRO_FORMAT_ARGB32) {
    return ColorRGBA(0, 0, 0, 0);
  }
  const unsigned char* row = cairo_image_surface_get_data(image) + y * cairo_image_surface_get_stride(image);
  const uint32_t px = reinterpret_cast<const uint32_t*>(row)[x];
  const float a = float((px >> 24) & 0xFF);
  if (a == 0) return ColorRGBA(0, 0, 0, 0);
  auto channel = [&](int shift) { return float((px >> shift) & 0xFF) / a; };
  return ColorRGBA(channel(16), channel(8), channel(0), a / 255.0f);
}

}  // namespace kivui::skervin::cairo
