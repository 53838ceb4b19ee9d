/*
 * Loads brushes into a Cairo context as its source and reads single pixels back from image
 * surfaces. A brush takes the gradient route when it has a shader and the flat colour otherwise.
 * Image::GetPixel goes through ReadImagePixel, which also serves callers that hold a bare surface.
 */
#include "skervin/CairoObjects.h"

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
  // Beyond the two points the end colours continue instead of turning transparent.
  cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
  // The pattern is tied to the matrix in force here, so the shader's points are user coordinates
  // at the time of this call. The context keeps its own reference.
  cairo_set_source(cr, pattern);
  cairo_pattern_destroy(pattern);
}

PointT<long> Image::GetSize() const {
  return {cairo_image_surface_get_width(mImage), cairo_image_surface_get_height(mImage)};
}

ColorRGBA Image::GetPixel(long x, long y) const { return ReadImagePixel(mImage, x, y); }

ColorRGBA ReadImagePixel(cairo_surface_t* image, long x, long y) {
  // Pending drawing must reach memory before the pixels are read directly.
  cairo_surface_flush(image);
  const long w = cairo_image_surface_get_width(image);
  const long h = cairo_image_surface_get_height(image);
  if (x < 0 || y < 0 || x >= w || y >= h || cairo_image_surface_get_format(image) != CAIRO_FORMAT_ARGB32) {
    return ColorRGBA(0, 0, 0, 0);
  }
  // The stride counts bytes, so the row is found on the byte pointer before the cast to 32-bit
  // pixels.
  const unsigned char* row = cairo_image_surface_get_data(image) + y * cairo_image_surface_get_stride(image);
  const uint32_t px = reinterpret_cast<const uint32_t*>(row)[x];
  const float a = float((px >> 24) & 0xFF);
  if (a == 0) return ColorRGBA(0, 0, 0, 0);
  // Stored channels are premultiplied: 0x80400000 has alpha 128 and red 64, which gives red 0.5.
  // The zero test above keeps this from dividing by zero.
  auto channel = [&](int shift) { return float((px >> shift) & 0xFF) / a; };
  return ColorRGBA(channel(16), channel(8), channel(0), a / 255.0f);
}

}  // namespace kivui::skervin::cairo
