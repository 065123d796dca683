/*
 * Converts between HSV and RGB by splitting the hue circle into six sectors, clamping the other
 * channels to 0..1.
 */
#include "engine/ui/ColorHsv.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine::ui {

Color ColorHsv::ToRgb(const ColorHsv& hsv, float alpha) {
  const float h = Mathf::Repeat(hsv.h, 1.0f) * 6.0f;
  const float s = Mathf::Clamp01(hsv.s), v = Mathf::Clamp01(hsv.v);
  // If rounding brings h to 6, the cap keeps it in the last sector with f = 1, which gives the
  // same colour as hue 0.
  const int sector = std::min(int(h), 5);
  const float f = h - float(sector);
  const float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
  switch (sector) {
    case 0: return {v, t, p, alpha};
    case 1: return {q, v, p, alpha};
    case 2: return {p, v, t, alpha};
    case 3: return {p, q, v, alpha};
    case 4: return {t, p, v, alpha};
    default: return {v, p, q, alpha};
  }
}

ColorHsv ColorHsv::FromRgb(const Color& rgb, float hueHint, float saturationHint) {
  const float r = Mathf::Clamp01(rgb.r), g = Mathf::Clamp01(rgb.g), b = Mathf::Clamp01(rgb.b);
  const float max = std::max({r, g, b}), min = std::min({r, g, b});
  const float delta = max - min;
  if (max <= 0) return {hueHint, saturationHint, 0};
  if (delta <= 0) return {hueHint, 0, max};
  float h;
  if (max == r)
    h = (g - b) / delta;
  else if (max == g)
    h = 2 + (b - r) / delta;
  else
    h = 4 + (r - g) / delta;
  // With red largest and blue above green h is negative: (1, 0, 0.5) gives -0.5, and Repeat wraps
  // -0.083 to about 0.917.
  return {Mathf::Repeat(h / 6.0f, 1.0f), delta / max, max};
}

}  // namespace engine::ui
