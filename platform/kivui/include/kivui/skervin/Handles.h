#pragma once
// Handles over the supplier's drawing objects. Each constructor asks the supplier for a new object
// and holds its only reference, so the object dies with the handle unless someone else took one.
#include <kivui/skervin/SupplierInterface.h>
#include <kivui/utility/SharedPImpl.h>

namespace kivui::skervin {

class SurfaceP : public utility::SharedPImpl<SurfaceInterface> {
 public:
  SurfaceP(const SupplierInterface* supplier, SurfaceInterface* parent, int inheritState, const RectT<long>* limit) {
    SetImpl(supplier->NewSurface(parent, inheritState, limit));
  }
};

class PenP : public utility::SharedPImpl<PenInterface> {
 public:
  PenP(const SupplierInterface* supplier, const ColorRGBA& color, float width) {
    SetImpl(supplier->NewPen(color, width));
  }
};

class BrushP : public utility::SharedPImpl<BrushInterface> {
 public:
  BrushP(const SupplierInterface* supplier, const ColorRGBA& color) { Remake(supplier, color); }
  void Remake(const SupplierInterface* supplier, const ColorRGBA& color) { SetImpl(supplier->NewBrush(color)); }
};

class PathP : public utility::SharedPImpl<PathInterface> {
 public:
  explicit PathP(const SupplierInterface* supplier) { SetImpl(supplier->NewPath()); }
};

class FontP : public utility::SharedPImpl<FontInterface> {
 public:
  FontP(const SupplierInterface* supplier, const kivcore::UTF8String& name, int style, float size) {
    SetImpl(supplier->NewFont(name, style, size));
  }
};

class LinearShaderP : public utility::SharedPImpl<LinearShaderInterface> {
 public:
  LinearShaderP(const SupplierInterface* supplier, const PointT<float>& start, const PointT<float>& end,
                const ColorRGBA& startColor, const ColorRGBA& endColor) {
    SetImpl(supplier->NewLinearShader(start, end, startColor, endColor));
  }
};

class ImageP : public utility::SharedPImpl<ImageInterface> {
 public:
  explicit ImageP(ImageInterface* image = nullptr) : SharedPImpl(image) {}
  void Assign(ImageInterface* image) { SetImpl(image); }
  void Assign(const SupplierInterface* supplier, int fileType, const char* bytes, int length) {
    SetImpl(supplier->NewImage(fileType, bytes, length));
  }
};

class FileImageP : public ImageP {
 public:
  // No image: what a lookup answers when there is nothing to read.
  FileImageP() = default;
  FileImageP(const SupplierInterface* supplier, int fileType, const char* bytes, int length) {
    Assign(supplier, fileType, bytes, length);
  }
};

}  // namespace kivui::skervin
