/*
 * Creates a Cairo toy face and a scaled font once per object, answers measurements from the scaled
 * font, and passes the face and size to a context when text is drawn. Measuring therefore needs no
 * context, while Apply has to repeat the size and the metrics option on its target.
 */
#include "skervin/CairoFont.h"

namespace kivui::skervin::cairo {

Font::Font(const kivcore::UTF8String& name, int style, float size) : mName(name), mStyle(style), mSize(size) {
  mFace = cairo_toy_font_face_create(mName.c_str(), (style & 2) ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                                     (style & 1) ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_matrix_t fontMatrix, identity;
  // The size sits in the font matrix and the device matrix stays identity, so extents come back at
  // that size: size 12 gives a 12 by 12 scale.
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
  // The width is the advance, not the inked box, so trailing spaces count. The height belongs to
  // the font and is the same for every text, even an empty one.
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

}  // namespace kivui::skervin::cairo
