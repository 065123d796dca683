#pragma once
#include "engine/math/Color.h"

namespace engine::ui {

// Hue, saturation and value, each 0..1 (hue 0 and 1 are both red).
struct ColorHsv {
  float h = 0, s = 0, v = 0;

  static Color ToRgb(const ColorHsv& hsv, float alpha = 1);
  // A grey or black colour has no hue of its own; it keeps `hueHint` (and a black
  // one also keeps `saturationHint`), so a picker's marks don't jump.
  static ColorHsv FromRgb(const Color& rgb, float hueHint = 0, float saturationHint = 0);
};

}  // namespace engine::ui
