#pragma once
// The drawing objects a supplier makes: pens, brushes, paths, fonts, images and linear shaders.
// Each is reference counted; a handle (Handles.h) holds the usual reference.
#include <kivcore/geom/RectT.h>
#include <kivcore/utility/RefCountedObject.h>
#include <kivcore/utility/Strings.h>
#include <kivui/skervin/ColorRGBA.h>

namespace kivui::skervin {

using kivcore::geom::PointT;
using kivcore::geom::RectT;

class PenInterface : public kivcore::utility::RefCountedObject {
 public:
  virtual ColorRGBA GetColor() const = 0;
  virtual float GetWidth() const = 0;
};

class LinearShaderInterface : public kivcore::utility::RefCountedObject {
 public:
  virtual PointT<float> GetStart() const = 0;
  virtual PointT<float> GetEnd() const = 0;
  virtual ColorRGBA GetStartColor() const = 0;
  virtual ColorRGBA GetEndColor() const = 0;
};

// A brush paints a solid colour, or a linear shader once one is set.
class BrushInterface : public kivcore::utility::RefCountedObject {
 public:
  virtual ColorRGBA GetColor() const = 0;
  virtual void SetShader(LinearShaderInterface* shader) = 0;
  virtual LinearShaderInterface* GetShader() const = 0;
};

// A figure of subpaths; coordinates are those of the surface it is drawn on.
class PathInterface : public kivcore::utility::RefCountedObject {
 public:
  virtual void MoveTo(const PointT<float>& p) = 0;
  virtual void LineTo(const PointT<float>& p) = 0;
  virtual void CurveTo(const PointT<float>& c1, const PointT<float>& c2, const PointT<float>& end) = 0;
  virtual void AddRect(const RectT<float>& r) = 0;
  virtual void Close() = 0;
  virtual bool IsEmpty() const = 0;
  // The smallest rectangle holding every point of the path; all zero when empty.
  virtual RectT<float> GetBounds() const = 0;
};

class FontInterface : public kivcore::utility::RefCountedObject {
 public:
  virtual const kivcore::UTF8String& GetName() const = 0;
  virtual int GetStyle() const = 0;
  virtual float GetSize() const = 0;
  // Advance width and line height of the text in this font.
  virtual PointT<float> MeasureText(const kivcore::UTF16String& text) const = 0;
  virtual float GetAscent() const = 0;
};

class ImageInterface : public kivcore::utility::RefCountedObject {
 public:
  virtual PointT<long> GetSize() const = 0;
  // The colour of one pixel (unpremultiplied); transparent black outside the image.
  virtual ColorRGBA GetPixel(long x, long y) const = 0;
};

}  // namespace kivui::skervin
