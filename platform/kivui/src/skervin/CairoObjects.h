/*
 * Keeps pens, shaders and brushes as plain values that reach Cairo only when they are used for
 * drawing, while an image owns a live Cairo surface. Functions that receive an interface pointer
 * use Checked to get at the concrete class before they touch its Cairo side.
 */
#pragma once
// Cairo implementations of the small drawing objects.
#include <cairo.h>

#include <kivui/skervin/DrawingObjects.h>

namespace kivui::skervin::cairo {

class Pen : public PenInterface {
 public:
  Pen(const ColorRGBA& color, float width) : mColor(color), mWidth(width) {}
  ColorRGBA GetColor() const override { return mColor; }
  float GetWidth() const override { return mWidth; }

 private:
  ColorRGBA mColor;
  float mWidth;
};

// A brush reads this through the interface getters, so it holds no Cairo pattern of its own.
class LinearShader : public LinearShaderInterface {
 public:
  LinearShader(const PointT<float>& start, const PointT<float>& end, const ColorRGBA& startColor,
               const ColorRGBA& endColor)
      : mStart(start), mEnd(end), mStartColor(startColor), mEndColor(endColor) {}
  PointT<float> GetStart() const override { return mStart; }
  PointT<float> GetEnd() const override { return mEnd; }
  ColorRGBA GetStartColor() const override { return mStartColor; }
  ColorRGBA GetEndColor() const override { return mEndColor; }

 private:
  PointT<float> mStart, mEnd;
  ColorRGBA mStartColor, mEndColor;
};

class Brush : public BrushInterface {
 public:
  explicit Brush(const ColorRGBA& color) : mColor(color) {}
  ColorRGBA GetColor() const override { return mColor; }
  // A shader takes precedence over the colour when the brush is applied. Setting null returns to
  // the flat colour, which GetColor reports in both cases.
  void SetShader(LinearShaderInterface* shader) override { mShader = shader; }
  LinearShaderInterface* GetShader() const override { return mShader.get(); }
  // Makes this brush the source of `cr`.
  void Apply(cairo_t* cr) const;

 private:
  ColorRGBA mColor;
  // Shares ownership, so the shader lives at least as long as the brush refers to it.
  boost::intrusive_ptr<LinearShaderInterface> mShader;
};

class Image : public ImageInterface {
 public:
  // Takes over the image surface.
  explicit Image(cairo_surface_t* image) : mImage(image) {}
  // Releases the reference taken over by the constructor. Copying is deleted because two objects
  // would release that one reference twice.
  ~Image() override { cairo_surface_destroy(mImage); }
  Image(const Image&) = delete;
  Image& operator=(const Image&) = delete;
  PointT<long> GetSize() const override;
  ColorRGBA GetPixel(long x, long y) const override;
  cairo_surface_t* GetCairoSurface() const { return mImage; }

 private:
  cairo_surface_t* mImage;
};

// Checked relies on this not returning, since it dereferences the cast result right after the
// test.
[[noreturn]] void ThrowForeignObject();
// An object of another supplier (or null) raises 105/21.
template <typename T, typename I>
const T& Checked(const I* object) {
  const T* p = dynamic_cast<const T*>(object);
  if (!p) ThrowForeignObject();
  return *p;
}

// The unpremultiplied colour of one pixel of an ARGB32 image; transparent black outside it.
ColorRGBA ReadImagePixel(cairo_surface_t* image, long x, long y);
void SetSourceColor(cairo_t* cr, const ColorRGBA& c);

}  // namespace kivui::skervin::cairo
