#pragma once
#include <array>
#include <glm/mat4x4.hpp>

#include "engine/render/Bounds.h"

namespace engine {

// The six planes of a view volume, to skip what the camera can't see.
class Frustum {
 public:
  explicit Frustum(const glm::mat4& viewProjection);
  // False only when the box lies wholly outside one of the planes.
  bool Intersects(const Bounds& box) const;

 private:
  std::array<glm::vec4, 6> planes_;  // inside where dot(plane, (p, 1)) >= 0
};

}  // namespace engine
