#pragma once
// Cairo implementations of the small drawing objects.
#include <cairo.h>

#include <vector>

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
  void SetShader(LinearShaderInterface* shader) override { mShader = shader; }
  LinearShaderInterface* GetShader() const override { return mShader.get(); }
  // Makes this brush the source of `cr`.
  void Apply(cairo_t* cr) const;

 private:
  ColorRGBA mColor;
  boost::intrusive_ptr<LinearShaderInterface> mShader;
};

class Path : public PathInterface {
 public:
  void MoveTo(const PointT<float>& p) override;
  void LineTo(const PointT<float>& p) override;
  void CurveTo(const PointT<float>& c1, const PointT<float>& c2, const PointT<float>& end) override;
  void AddRect(const RectT<float>& r) override;
  void Close() override;
  bool IsEmpty() const override { return mOps.empty(); }
  RectT<float> GetBounds() const override;
  // Replaces the current path of `cr` with this one.
  void Append(cairo_t* cr) const;

 private:
  enum class Op { kMove, kLine, kCurve, kRect, kClose };
  struct Step {
    Op op;
    PointT<float> p[3];
  };
  std::vector<Step> mOps;
};

class Font : public FontInterface {
 public:
  Font(const kivcore::UTF8String& name, int style, float size);
  ~Font() override;
  const kivcore::UTF8String& GetName() const override { return mName; }
  int GetStyle() const override { return mStyle; }
  float GetSize() const override { return mSize; }
  PointT<float> MeasureText(const kivcore::UTF16String& text) const override;
  float GetAscent() const override;
  // Makes this font the font of `cr`.
  void Apply(cairo_t* cr) const;

 private:
  kivcore::UTF8String mName;
  int mStyle;
  float mSize;
  cairo_font_face_t* mFace;
  cairo_scaled_font_t* mScaled;
};

class Image : public ImageInterface {
 public:
  // Takes over the image surface.
  explicit Image(cairo_surface_t* image) : mImage(image) {}
  ~Image() override { cairo_surface_destroy(mImage); }
  PointT<long> GetSize() const override;
  ColorRGBA GetPixel(long x, long y) const override;
  cairo_surface_t* GetCairoSurface() const { return mImage; }

 private:
  cairo_surface_t* mImage;
};

// The unpremultiplied colour of one pixel of an ARGB32 image; transparent black outside it.
[[noreturn]] void ThrowForeignObject();
// An object of another supplier (or null) raises 105/21.
template <typename T, typename I>
const T& Checked(const I* object) {
  const T* p = dynamic_cast<const T*>(object);
  if (!p) ThrowForeignObject();
  return *p;
}

ColorRGBA ReadImagePixel(cairo_surface_t* image, long x, long y);
void SetSourceColor(cairo_t* cr, const ColorRGBA& c);

}  // namespace kivui::skervin::cairo
