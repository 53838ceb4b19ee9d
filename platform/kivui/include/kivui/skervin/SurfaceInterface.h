#pragma once
// A surface draws into an image through a transform and a clip. Coordinates are in the surface's
// current space, which starts as the space of the surface it was made from.
#include <kivui/skervin/DrawingObjects.h>

namespace kivui::skervin {

class SurfaceInterface : public kivcore::utility::RefCountedObject {
 public:
  // The drawing state (transform, clip, smoothing) is a stack; each save needs its restore.
  virtual void SaveState() = 0;
  virtual void RestoreState() = 0;

  virtual void Translate(const PointT<float>& offset) = 0;
  // Anti-aliasing of edges; on by default.
  virtual void SetSmoothing(bool on) = 0;
  virtual bool GetSmoothing() const = 0;

  // Narrows the clip to the rectangle, or to the inside of the path (even-odd rule when asked,
  // else non-zero winding).
  virtual void ClipToRect(const RectT<float>& r) = 0;
  virtual void ClipToPath(const PathInterface* path, bool evenOdd) = 0;
  // The clip in the surface's current space, made whole outward; all zero when nothing is drawable.
  virtual RectT<long> GetClipBounds() const = 0;
  // The whole image in the surface's current space.
  virtual RectT<long> GetBounds() const = 0;

  virtual void FillRect(const RectT<float>& r, const ColorRGBA& color) = 0;
  virtual void FillRect(const RectT<float>& r, const BrushInterface* brush) = 0;
  virtual void FillPath(const PathInterface* path, const BrushInterface* brush, bool evenOdd = false) = 0;
  virtual void StrokePath(const PathInterface* path, const PenInterface* pen) = 0;
  virtual void StrokeRect(const RectT<float>& r, const PenInterface* pen) = 0;

  // The text's baseline starts at `origin`.
  virtual void DrawText(const FontInterface* font, const kivcore::UTF16String& text, const PointT<float>& origin,
                        const ColorRGBA& color) = 0;
  // The image scaled into `dest`, faded by `opacity`.
  virtual void DrawImage(const ImageInterface* image, const RectT<float>& dest, float opacity = 1.0f) = 0;
};

}  // namespace kivui::skervin
