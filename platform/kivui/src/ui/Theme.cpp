#include <kivui/ui/Theme.h>

#include <memory>

namespace kivui::ui {
namespace {

using skervin::ColorRGBA;

std::unique_ptr<Theme> gTheme;
std::vector<boost::shared_ptr<boost::function<void()>>> gChangedFunctions;

constexpr long kPaletteSize = 300;

// The colours the workspace and its panels name; every other index of the palette is a grey ramp.
const std::pair<long, ColorRGBA> kNamedColors[] = {
    {20, ColorRGBA(0.22f, 0.22f, 0.22f)},   // popup menu frame
    {277, ColorRGBA(0.16f, 0.16f, 0.17f)},  // panel background
    {282, ColorRGBA(0.85f, 0.85f, 0.85f)},  // tool button image tint, normal
    {283, ColorRGBA(1.0f, 1.0f, 1.0f)},     // tool button image tint, active
    {284, ColorRGBA(0.30f, 0.30f, 0.31f)},  // frame outline without focus
    {290, ColorRGBA(0.35f, 0.55f, 0.90f)},  // frame outline with focus
    {293, ColorRGBA(0.12f, 0.12f, 0.13f)},  // window background between frames
    {295, ColorRGBA(0.20f, 0.20f, 0.21f)},  // tool strip background
    {296, ColorRGBA(0.26f, 0.26f, 0.27f)},  // tool strip separator
    {297, ColorRGBA(0.30f, 0.42f, 0.62f)},  // menu row under the mouse
    {298, ColorRGBA(0.19f, 0.19f, 0.20f)},  // menu row
};

}  // namespace

Theme* Theme::Get() {
  if (!gTheme) gTheme.reset(new Theme());
  return gTheme.get();
}

void Theme::Terminate() { gTheme.reset(); }

void Theme::Reset() {
  Terminate();
  gChangedFunctions.clear();
}

Theme::Theme() {
  for (long i = 0; i < kPaletteSize; ++i) {
    const float v = 0.1f + 0.8f * float(i % 32) / 31.0f;
    mColors[i] = ColorRGBA(v, v, v);
  }
  for (const auto& [index, color] : kNamedColors) mColors[index] = color;
}

bool Theme::HasColorIndex(long index) const { return mColors.count(index) != 0; }

ColorRGBA Theme::GetColor(long index) const {
  const auto it = mColors.find(index);
  return it == mColors.end() ? ColorRGBA(0, 0, 0, 1) : it->second;
}

void Theme::SetColor(long index, const ColorRGBA& color) { mColors[index] = color; }

void Theme::NotifyThemeChanged() {
  // A copy: a function may install another one.
  const auto functions = gChangedFunctions;
  for (const auto& f : functions) {
    if (f && !f->empty()) (*f)();
  }
}

ColorRGBA GetColor(long index) { return Theme::Get()->GetColor(index); }

kivcore::UTF8String GetFontName(int) { return "DejaVu Sans"; }

float GetFontSize(int kind) {
  switch (kind) {
    case 1: return 9.0f;
    case 2: return 13.0f;
    default: return 11.0f;
  }
}

void InstallThemeChangedFunction(const boost::shared_ptr<boost::function<void()>>& f) {
  // Functions emptied by their owners are dropped here, so the list does not grow without end.
  std::vector<boost::shared_ptr<boost::function<void()>>> kept;
  for (auto& g : gChangedFunctions) {
    if (g && !g->empty()) kept.push_back(g);
  }
  kept.push_back(f);
  gChangedFunctions.swap(kept);
}

}  // namespace kivui::ui
