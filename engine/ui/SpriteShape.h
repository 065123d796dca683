#pragma once
#include "engine/render/Sprite.h"

namespace engine::ui {

// Where a sprite's picture is see-through, as radii about its centre in units of its half
// size (1 reaches the middle of each side), widened by a texel for filtering. A simple image
// leaves those parts undrawn: rings and discs cost no fill in their clear middle or corners.
struct SpriteShape {
  float clearInside = 0;   // every texel nearer the centre than this is fully transparent
  float clearOutside = 2;  // and every texel farther out than this

  // Whether the middle patch of a 9-slice with these borders (left, bottom, right, top, in texels
  // of a sprite `size` large) lies wholly in the clear middle, as in an outline.
  bool ClearsCentreOf(Vector4 border, Vector2 size) const;

  // Measured once per picture (and again when it changes); huge pictures are not measured.
  static SpriteShape Of(const Sprite& sprite);
  static SpriteShape Measure(const engine::Image& picture, Vector2 origin, Vector2 size);
};

}  // namespace engine::ui
