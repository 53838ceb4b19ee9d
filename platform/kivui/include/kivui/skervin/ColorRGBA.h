#pragma once
// A colour as four float channels, red, green, blue and alpha, each normally in 0..1.

namespace kivui::skervin {

class ColorRGBA {
 public:
  constexpr ColorRGBA() = default;
  constexpr ColorRGBA(float r, float g, float b, float a = 1.0f) : red(r), green(g), blue(b), alpha(a) {}
  // The blend from `from` (t = 0) to `to` (t = 1), channel by channel; t is not clamped, so values
  // outside 0..1 extrapolate.
  constexpr ColorRGBA(const ColorRGBA& from, const ColorRGBA& to, float t)
      : red(from.red + (to.red - from.red) * t),
        green(from.green + (to.green - from.green) * t),
        blue(from.blue + (to.blue - from.blue) * t),
        alpha(from.alpha + (to.alpha - from.alpha) * t) {}

  constexpr bool operator==(const ColorRGBA& o) const {
    return red == o.red && green == o.green && blue == o.blue && alpha == o.alpha;
  }
  constexpr bool operator!=(const ColorRGBA& o) const { return !(*this == o); }

  float red = 0.0f;
  float green = 0.0f;
  float blue = 0.0f;
  float alpha = 1.0f;
};

}  // namespace kivui::skervin
