#pragma once
#include <algorithm>
#include <glm/mat4x4.hpp>

#include "engine/math/Vector.h"

namespace engine {

// An axis-aligned box; an empty one (min above max) until something is added.
struct Bounds {
  Vector3 min{1e30f};
  Vector3 max{-1e30f};

  bool empty() const { return min.x > max.x; }
  Vector3 center() const { return (min + max) * 0.5f; }
  Vector3 extents() const { return (max - min) * 0.5f; }
  void Encapsulate(const Vector3& p) {
    min = glm::min(min, p);
    max = glm::max(max, p);
  }
  // The box around this one after a transform (its eight corners moved).
  Bounds Transformed(const glm::mat4& m) const {
    Bounds out;
    if (empty()) return out;
    for (int i = 0; i < 8; ++i) {
      const Vector3 corner(i & 1 ? max.x : min.x, i & 2 ? max.y : min.y, i & 4 ? max.z : min.z);
      out.Encapsulate(Vector3(m * glm::vec4(corner, 1)));
    }
    return out;
  }
};

}  // namespace engine
