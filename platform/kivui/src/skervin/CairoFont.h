#pragma once
// A font by name, style (bit 0 bold, bit 1 italic) and size, measured without hinting so that text
// widths do not depend on the device.
#include <cairo.h>

#include <kivui/skervin/DrawingObjects.h>

namespace kivui::skervin::cairo {

class Font : public FontInterface {
 public:
  Font(const kivcore::UTF8String& name, int style, float size);
  ~Font() override;
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;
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

}  // namespace kivui::skervin::cairo
