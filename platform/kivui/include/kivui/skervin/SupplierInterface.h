#pragma once
// The factory of every drawing object. Each factory answers a new object nobody references yet:
// the caller's handle takes the first reference.
#include <kivui/skervin/SurfaceInterface.h>

namespace kivui::skervin {

// File types of encoded images.
enum ImageFileType { kImageFilePNG = 1 };

class SupplierInterface {
 public:
  virtual ~SupplierInterface() = default;

  // A surface drawing into `parent`'s image. With `inheritState` non-zero it starts with the
  // parent's transform, clip and smoothing, else in the parent image's own space; `limit` (in that
  // starting space, may be null) narrows its clip further.
  virtual SurfaceInterface* NewSurface(SurfaceInterface* parent, int inheritState, const RectT<long>* limit) const = 0;
  virtual PenInterface* NewPen(const ColorRGBA& color, float width) const = 0;
  virtual BrushInterface* NewBrush(const ColorRGBA& color) const = 0;
  virtual PathInterface* NewPath() const = 0;
  virtual FontInterface* NewFont(const kivcore::UTF8String& name, int style, float size) const = 0;
  // Decodes file data; raises an error when the data cannot be read as that type.
  virtual ImageInterface* NewImage(int fileType, const char* bytes, int length) const = 0;

  LinearShaderInterface* NewLinearShader(const PointT<float>& start, const PointT<float>& end,
                                         const ColorRGBA& startColor, const ColorRGBA& endColor) const {
    return DoNewLinearShader(start, end, startColor, endColor);
  }

 private:
  virtual LinearShaderInterface* DoNewLinearShader(const PointT<float>& start, const PointT<float>& end,
                                                   const ColorRGBA& startColor, const ColorRGBA& endColor) const = 0;
};

// The platform's supplier, drawing with Cairo. The caller owns it.
SupplierInterface* NewOSSupplier();

}  // namespace kivui::skervin
