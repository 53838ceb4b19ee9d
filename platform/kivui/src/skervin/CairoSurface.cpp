/*
 * Draws shapes, text and images into a Cairo image that several Surface objects may share, each
 * through its own context. Cairo contexts do not hand clips to each other, so each lasting clip is
 * also recorded in mClips and replayed when a child inherits its parent's state. SaveState and
 * RestoreState must keep that record in step with Cairo's own state stack. A lasting clip that
 * bypasses ClipCurrentPath would be missing from children.
 */
#include "skervin/CairoSurface.h"

#include <cmath>

#include "skervin/CairoFont.h"
#include "skervin/CairoObjects.h"
#include "skervin/CairoPath.h"

namespace kivui::skervin::cairo {

Surface::Surface(cairo_surface_t* image) : mImage(cairo_surface_reference(image)), mCr(cairo_create(image)) {}

Surface::Surface(const Surface& parent, bool inheritState, const RectT<long>* limit)
    : mImage(cairo_surface_reference(parent.mImage)), mCr(cairo_create(parent.mImage)) {
  if (inheritState) {
    // The recorded paths are in device coordinates, so they are replayed while the new context
    // still has its identity matrix. Setting the parent's matrix first would shift them.
    for (const Clip& c : parent.mClips) {
      cairo_new_path(mCr);
      cairo_append_path(mCr, c.path);
      ClipCurrentPath(c.rule);
    }
    cairo_matrix_t m;
    cairo_get_matrix(parent.mCr, &m);
    cairo_set_matrix(mCr, &m);
    SetSmoothing(parent.mSmoothing);
  }
  // Applied last, so the limit is read in the inherited coordinates, or in plain device
  // coordinates when no state is inherited. It narrows any inherited clip.
  if (limit) ClipToRect(RectT<float>(*limit));
}

Surface::~Surface() {
  for (Clip& c : mClips) cairo_path_destroy(c.path);
  cairo_destroy(mCr);
  cairo_surface_destroy(mImage);
}

void Surface::SaveState() {
  cairo_save(mCr);
  // The clip count is enough to undo later clips, because ClipCurrentPath only appends.
  mStack.push_back({mClips.size(), mSmoothing});
}

void Surface::RestoreState() {
  // An unbalanced restore is ignored rather than corrupting the state of the surface.
  if (mStack.empty()) return;
  cairo_restore(mCr);
  const State s = mStack.back();
  mStack.pop_back();
  // Cairo has already restored its own clip; this drops the matching records. If 2 clips were
  // saved and 3 added since, the last 3 are freed.
  while (mClips.size() > s.clipCount) {
    cairo_path_destroy(mClips.back().path);
    mClips.pop_back();
  }
  mSmoothing = s.smoothing;
}

void Surface::Translate(const PointT<float>& offset) { cairo_translate(mCr, offset.x, offset.y); }

void Surface::SetSmoothing(bool on) {
  mSmoothing = on;
  cairo_set_antialias(mCr, on ? CAIRO_ANTIALIAS_DEFAULT : CAIRO_ANTIALIAS_NONE);
}

void Surface::ClipCurrentPath(cairo_fill_rule_t rule) {
  cairo_matrix_t m;
  cairo_get_matrix(mCr, &m);
  // Cairo returns path copies in user coordinates, so the identity matrix makes the copy a device
  // path. A rectangle at 5,5 under a translation of 10,0 is recorded at 15,5.
  cairo_identity_matrix(mCr);
  mClips.push_back({cairo_copy_path(mCr), rule});
  cairo_set_matrix(mCr, &m);
  cairo_set_fill_rule(mCr, rule);
  // This intersects with the clip already in force and consumes the path, so the clip can only
  // shrink until a state is restored.
  cairo_clip(mCr);
}

void Surface::ClipToRect(const RectT<float>& r) {
  cairo_new_path(mCr);
  cairo_rectangle(mCr, r.x, r.y, r.width, r.height);
  ClipCurrentPath(CAIRO_FILL_RULE_WINDING);
}

void Surface::ClipToPath(const PathInterface* path, bool evenOdd) {
  Checked<Path>(path).Append(mCr);
  ClipCurrentPath(evenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
}

RectT<long> Surface::GetClipBounds() const {
  double l, t, r, b;
  cairo_clip_extents(mCr, &l, &t, &r, &b);
  if (r - l <= 0 || b - t <= 0) return {};
  // Rounds outward so that partly covered units are included: edges 1.2 and 3.5 become 1 and 4.
  return RectT<long>::FromEdges(long(std::floor(l)), long(std::floor(t)), long(std::ceil(r)), long(std::ceil(b)));
}

RectT<long> Surface::GetBounds() const {
  double x = 0, y = 0;
  // Finds the image's top left corner in user coordinates: after a translation by 10,20 it is
  // -10,-20. The size stays in pixels, which fits as long as the matrix only translates.
  cairo_device_to_user(mCr, &x, &y);
  return {long(std::floor(x)), long(std::floor(y)), cairo_image_surface_get_width(mImage),
          cairo_image_surface_get_height(mImage)};
}

void Surface::Clear(const RectT<float>& r) {
  // The save and restore keep the clear operator from leaking into later drawing. Clearing makes
  // pixels transparent and still respects the clip.
  cairo_save(mCr);
  cairo_set_operator(mCr, CAIRO_OPERATOR_CLEAR);
  cairo_new_path(mCr);
  cairo_rectangle(mCr, r.x, r.y, r.width, r.height);
  cairo_fill(mCr);
  cairo_restore(mCr);
}

void Surface::FillRect(const RectT<float>& r, const ColorRGBA& color) {
  cairo_new_path(mCr);
  cairo_rectangle(mCr, r.x, r.y, r.width, r.height);
  SetSourceColor(mCr, color);
  cairo_fill(mCr);
}

void Surface::FillRect(const RectT<float>& r, const BrushInterface* brush) {
  cairo_new_path(mCr);
  cairo_rectangle(mCr, r.x, r.y, r.width, r.height);
  // The brush is applied under the same matrix as the rectangle, so gradient points and rectangle
  // share coordinates.
  Checked<Brush>(brush).Apply(mCr);
  cairo_fill(mCr);
}

void Surface::FillPath(const PathInterface* path, const BrushInterface* brush, bool evenOdd) {
  Checked<Path>(path).Append(mCr);
  Checked<Brush>(brush).Apply(mCr);
  cairo_set_fill_rule(mCr, evenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
  cairo_fill(mCr);
}

void Surface::StrokePath(const PathInterface* path, const PenInterface* pen) {
  Checked<Path>(path).Append(mCr);
  // The pen is read through its interface, so unlike the path it need not be this supplier's
  // class.
  SetSourceColor(mCr, pen->GetColor());
  cairo_set_line_width(mCr, pen->GetWidth());
  cairo_stroke(mCr);
}

void Surface::StrokeRect(const RectT<float>& r, const PenInterface* pen) {
  cairo_new_path(mCr);
  cairo_rectangle(mCr, r.x, r.y, r.width, r.height);
  SetSourceColor(mCr, pen->GetColor());
  cairo_set_line_width(mCr, pen->GetWidth());
  // The stroke is centred on the edge: a pen of width 2 on an edge at x 10 covers 9 to 11.
  cairo_stroke(mCr);
}

void Surface::DrawText(const FontInterface* font, const kivcore::UTF16String& text, const PointT<float>& origin,
                       const ColorRGBA& color) {
  const kivcore::UTF8String utf8 = kivcore::utility::UTF16to8(kivcore::utility::View(text));
  Checked<Font>(font).Apply(mCr);
  SetSourceColor(mCr, color);
  cairo_new_path(mCr);
  // The origin is the left end of the baseline, not the top of the text. To place the top at y 100
  // with an ascent of 12, pass y 112.
  cairo_move_to(mCr, origin.x, origin.y);
  cairo_show_text(mCr, utf8.c_str());
}

void Surface::DrawImage(const ImageInterface* image, const RectT<float>& dest, float opacity) {
  const Image& img = Checked<Image>(image);
  const PointT<long> size = img.GetSize();
  // An empty image would make the scale below divide by zero.
  if (size.x <= 0 || size.y <= 0 || dest.IsEmpty()) return;
  cairo_save(mCr);
  cairo_new_path(mCr);
  cairo_rectangle(mCr, dest.x, dest.y, dest.width, dest.height);
  // The paint call fills the whole clip, so this confines it to dest. It is undone by the restore
  // at the end and needs no record in mClips.
  cairo_clip(mCr);
  cairo_translate(mCr, dest.x, dest.y);
  // A 20 by 10 image drawn into 40 by 40 is scaled by 2 and 4. The source must be set after this,
  // because it is tied to the matrix in force at that point.
  cairo_scale(mCr, dest.width / size.x, dest.height / size.y);
  cairo_set_source_surface(mCr, img.GetCairoSurface(), 0, 0);
  cairo_paint_with_alpha(mCr, opacity);
  cairo_restore(mCr);
}

}  // namespace kivui::skervin::cairo
