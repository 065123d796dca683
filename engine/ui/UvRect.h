#pragma once
#include "engine/math/Vector.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

// Where a rectangle's corners sample the picture: uv (0,0) is the picture's top-left.
struct UvRect {
  Vector2 topLeft{0, 0};
  Vector2 bottomRight{1, 1};

  // The uv at a point of r (y up), mapping r linearly onto this uv rectangle.
  Vector2 At(const Rect& r, Vector2 p) const {
    const float fx = r.width() > 0 ? (p.x - r.min.x) / r.width() : 0;
    const float fy = r.height() > 0 ? (r.max.y - p.y) / r.height() : 0;
    return topLeft + (bottomRight - topLeft) * Vector2(fx, fy);
  }
};

}  // namespace engine::ui
