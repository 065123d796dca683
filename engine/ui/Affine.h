#pragma once
#include <cmath>
#include <glm/mat3x3.hpp>

#include "engine/math/Vector.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

// 2-D affine maps between interface spaces, as 3x3 matrices acting on (x, y, 1).
namespace Affine {

// Translation * rotation about the view axis (degrees, counter-clockwise) * scale.
inline glm::mat3 Trs(Vector2 translation, float degrees, Vector2 scale) {
  const float radians = degrees * 3.14159265358979f / 180.0f;
  const float c = std::cos(radians), s = std::sin(radians);
  glm::mat3 m(1.0f);
  m[0] = {c * scale.x, s * scale.x, 0};
  m[1] = {-s * scale.y, c * scale.y, 0};
  m[2] = {translation.x, translation.y, 1};
  return m;
}

inline Vector2 Point(const glm::mat3& m, Vector2 p) {
  const glm::vec3 r = m * glm::vec3(p, 1);
  return {r.x, r.y};
}

inline Vector2 Direction(const glm::mat3& m, Vector2 v) {
  const glm::vec3 r = m * glm::vec3(v, 0);
  return {r.x, r.y};
}

// How many screen pixels one local unit covers (the larger axis scale).
inline float ScaleOf(const glm::mat3& m) {
  return std::max(glm::length(glm::vec2(m[0])), glm::length(glm::vec2(m[1])));
}

// The smallest axis-aligned rectangle holding the mapped corners of r.
inline Rect Bounds(const glm::mat3& m, const Rect& r) {
  const Vector2 corners[] = {Point(m, r.min), Point(m, {r.max.x, r.min.y}), Point(m, r.max),
                             Point(m, {r.min.x, r.max.y})};
  Rect out{corners[0], corners[0]};
  for (const Vector2& c : corners) {
    out.min = glm::min(out.min, c);
    out.max = glm::max(out.max, c);
  }
  return out;
}

}  // namespace Affine
}  // namespace engine::ui
