#pragma once
#include <algorithm>

#include "engine/math/Vector.h"

namespace engine::ui {

// An axis-aligned rectangle, y up (interface space).
struct Rect {
  Vector2 min{0, 0};
  Vector2 max{0, 0};

  static Rect FromMinSize(Vector2 min, Vector2 size) { return {min, min + size}; }

  Vector2 size() const { return max - min; }
  float width() const { return max.x - min.x; }
  float height() const { return max.y - min.y; }
  Vector2 center() const { return (min + max) * 0.5f; }
  // The point at a fraction of the size: (0,0) bottom-left, (1,1) top-right.
  Vector2 PointAt(Vector2 normalized) const { return min + size() * normalized; }
  bool Contains(Vector2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  Rect Intersect(const Rect& other) const {
    Rect r{glm::max(min, other.min), glm::min(max, other.max)};
    r.max = glm::max(r.max, r.min);
    return r;
  }
  bool operator==(const Rect&) const = default;
};

}  // namespace engine::ui
