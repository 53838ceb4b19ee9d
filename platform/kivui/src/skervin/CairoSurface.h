#pragma once
// A surface with its own Cairo context over a shared image. The clip is also kept as device-space
// paths, so that a surface made from it can start with the same clip.
#include <cairo.h>

#include <vector>

#include <kivui/skervin/SurfaceInterface.h>

namespace kivui::skervin::cairo {

class Surface : public SurfaceInterface {
 public:
  // Draws into `image` (an ARGB32 image surface; a reference is taken) in its own pixel space.
  explicit Surface(cairo_surface_t* image);
  // Draws into the parent's image; see SupplierInterface::NewSurface.
  Surface(const Surface& parent, bool inheritState, const RectT<long>* limit);
  ~Surface() override;
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;

  void SaveState() override;
  void RestoreState() override;
  void Translate(const PointT<float>& offset) override;
  void SetSmoothing(bool on) override;
  bool GetSmoothing() const override { return mSmoothing; }
  void ClipToRect(const RectT<float>& r) override;
  void ClipToPath(const PathInterface* path, bool evenOdd) override;
  RectT<long> GetClipBounds() const override;
  RectT<long> GetBounds() const override;
  void FillRect(const RectT<float>& r, const ColorRGBA& color) override;
  void FillRect(const RectT<float>& r, const BrushInterface* brush) override;
  void FillPath(const PathInterface* path, const BrushInterface* brush, bool evenOdd) override;
  void StrokePath(const PathInterface* path, const PenInterface* pen) override;
  void StrokeRect(const RectT<float>& r, const PenInterface* pen) override;
  void DrawText(const FontInterface* font, const kivcore::UTF16String& text, const PointT<float>& origin,
                const ColorRGBA& color) override;
  void DrawImage(const ImageInterface* image, const RectT<float>& dest, float opacity) override;

  cairo_surface_t* GetImage() const { return mImage; }
  // Makes the rectangle (in the current space, within the clip) fully transparent.
  void Clear(const RectT<float>& r);

 private:
  struct Clip {
    cairo_path_t* path;  // device space
    cairo_fill_rule_t rule;
  };
  struct State {
    std::size_t clipCount;
    bool smoothing;
  };

  // Clips to the current path of the context and records it.
  void ClipCurrentPath(cairo_fill_rule_t rule);

  cairo_surface_t* mImage;
  cairo_t* mCr;
  std::vector<Clip> mClips;
  std::vector<State> mStack;
  bool mSmoothing = true;
};

}  // namespace kivui::skervin::cairo
