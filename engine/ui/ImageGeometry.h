#pragma once
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/ui/SpriteShape.h"
#include "engine/ui/UIMesh.h"

namespace engine::ui {

enum class FillMethod { Horizontal, Vertical, Radial360 };

// The triangles of the image kinds, in the element's own space.
class ImageGeometry {
 public:
  static void Simple(UIMesh& mesh, const Rect& r, const UvRect& uv, const Color& color);
  // A simple image that leaves out what its sprite's shape says is clear: a polygon just
  // outside a round sprite's ink instead of the corners, a hole in a ring's middle.
  static void Trimmed(UIMesh& mesh, const Rect& r, const UvRect& uv, const SpriteShape& shape, const Color& color);
  // border and uvBorder: left, bottom, right, top (local units and uv fractions).
  // Borders wider than the rectangle shrink in proportion.
  static void Sliced(UIMesh& mesh, const Rect& r, const UvRect& uv, Vector4 border, Vector4 uvBorder,
                     bool fillCenter, const Color& color);
  // origin: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top;
  // Radial360 0 bottom, 1 right, 2 top, 3 left.
  static void Filled(UIMesh& mesh, const Rect& r, const UvRect& uv, FillMethod method, float amount, int origin,
                     bool clockwise, const Color& color);

 private:
  static void Linear(UIMesh& mesh, const Rect& r, const UvRect& uv, int axis, bool fromMax, float amount,
                     const Color& color);
  static void Radial(UIMesh& mesh, const Rect& r, const UvRect& uv, float amount, int origin, bool clockwise,
                     const Color& color);
};

}  // namespace engine::ui
