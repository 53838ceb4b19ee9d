// The platform supplier: every drawing object over Cairo.
#include <cstring>

#include <kivcore/config/Error.h>
#include <kivui/skervin/Bitmap.h>
#include <kivui/skervin/SupplierInterface.h>

#include "skervin/CairoFont.h"
#include "skervin/CairoObjects.h"
#include "skervin/CairoPath.h"
#include "skervin/CairoSurface.h"

namespace kivui::skervin {
namespace {

const char kUnableToAccessResource[] = "$$$/kiv/utility/Error/ResourceUtils/UnableToAccessResource=Unable to access resource.";

// A read cursor over bytes that the caller keeps; it lives only for the decoding call in NewImage.
// ReadPng keeps pos from passing length.
struct PngReader {
  const unsigned char* bytes;
  std::size_t length;
  std::size_t pos;
};

// Cairo calls this for each piece of the PNG stream. A request is met in full or fails without
// moving the cursor.
cairo_status_t ReadPng(void* closure, unsigned char* data, unsigned int length) {
  PngReader* r = static_cast<PngReader*>(closure);
  // Subtracting is sound because pos never exceeds length, and it avoids overflow in a sum. With
  // 100 bytes and pos 90, a request for 16 finds 10 left and fails.
  if (r->length - r->pos < length) return CAIRO_STATUS_READ_ERROR;
  std::memcpy(data, r->bytes + r->pos, length);
  r->pos += length;
  return CAIRO_STATUS_SUCCESS;
}

// A factory without state of its own: each call returns a newly allocated object as a raw pointer.
class CairoSupplier : public SupplierInterface {
 public:
  SurfaceInterface* NewSurface(SurfaceInterface* parent, int inheritState, const RectT<long>* limit) const override {
    // Checked turns a null or foreign parent into an error before a surface is built. The limit
    // may be null, which means no extra clip.
    return new cairo::Surface(cairo::Checked<cairo::Surface>(parent), inheritState != 0, limit);
  }
  PenInterface* NewPen(const ColorRGBA& color, float width) const override { return new cairo::Pen(color, width); }
  BrushInterface* NewBrush(const ColorRGBA& color) const override { return new cairo::Brush(color); }
  PathInterface* NewPath() const override { return new cairo::Path(); }
  FontInterface* NewFont(const kivcore::UTF8String& name, int style, float size) const override {
    return new cairo::Font(name, style, size);
  }
  ImageInterface* NewImage(int fileType, const char* bytes, int length) const override {
    // The length has to be tested while it is still signed, as a negative value would become a
    // huge std::size_t below.
    if (fileType != kImageFilePNG || !bytes || length <= 0) {
      kivcore::config::ThrowError(1, kUnableToAccessResource, 105, 20);
    }
    PngReader reader{reinterpret_cast<const unsigned char*>(bytes), std::size_t(length), 0};
    cairo_surface_t* image = cairo_image_surface_create_from_png_stream(&ReadPng, &reader);
    // Cairo reports failure through the status of the returned surface, not through a null
    // pointer, and that error surface may be destroyed like any other.
    if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
      cairo_surface_destroy(image);
      kivcore::config::ThrowError(1, kUnableToAccessResource, 105, 20);
    }
    // Pixels are read back as ARGB32 whatever the file held.
    if (cairo_image_surface_get_format(image) != CAIRO_FORMAT_ARGB32) {
      // An opaque PNG can decode to a format without alpha, for which ReadImagePixel would return
      // transparent black. Painting it onto a new ARGB32 surface of the same size makes its pixels
      // readable.
      cairo_surface_t* argb = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cairo_image_surface_get_width(image),
                                                         cairo_image_surface_get_height(image));
      cairo_t* cr = cairo_create(argb);
      cairo_set_source_surface(cr, image, 0, 0);
      cairo_paint(cr);
      cairo_destroy(cr);
      cairo_surface_destroy(image);
      image = argb;
    }
    // The image takes over the only reference, so nothing is destroyed here.
    return new cairo::Image(image);
  }

 private:
  LinearShaderInterface* DoNewLinearShader(const PointT<float>& start, const PointT<float>& end,
                                           const ColorRGBA& startColor, const ColorRGBA& endColor) const override {
    return new cairo::LinearShader(start, end, startColor, endColor);
  }
};

}  // namespace

SupplierInterface* NewOSSupplier() { return new CairoSupplier(); }

SurfaceInterface* NewBitmapSurface(long width, long height) {
  // Negative sizes become zero, so -5 by 10 gives a surface 0 wide and 10 high.
  cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(width > 0 ? width : 0),
                                                      int(height > 0 ? height : 0));
  SurfaceInterface* surface = new cairo::Surface(image);
  // The new surface took its own reference, so the one from creation is dropped.
  cairo_surface_destroy(image);
  return surface;
}

ColorRGBA ReadPixel(const SurfaceInterface* surface, long x, long y) {
  // The coordinates are pixels of the image itself; the surface's translation and clip play no
  // part.
  return cairo::ReadImagePixel(cairo::Checked<cairo::Surface>(surface).GetImage(), x, y);
}

}  // namespace kivui::skervin
