#include "engine/render/SkyExtent.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/vec4.hpp>

namespace engine {
namespace {

// How far up the ray through a screen point points.
float Rise(const glm::mat4& inverse, float x, float y) {
  const glm::vec4 nearPoint = inverse * glm::vec4(x, y, -1, 1), farPoint = inverse * glm::vec4(x, y, 1, 1);
  const glm::vec3 ray = glm::vec3(farPoint) / farPoint.w - glm::vec3(nearPoint) / nearPoint.w;
  return glm::normalize(ray).y;
}

// Where a column of the screen starts to show rays above -below; the rise climbs up a column.
float ColumnBottom(const glm::mat4& inverse, float x, float below) {
  if (Rise(inverse, x, -1) >= -below) return -1;
  if (Rise(inverse, x, 1) < -below) return 1;
  float low = -1, high = 1;
  for (int i = 0; i < 20; ++i) {
    const float mid = (low + high) / 2;
    (Rise(inverse, x, mid) < -below ? low : high) = mid;
  }
  return low;
}

}  // namespace

float SkyBottom(const glm::mat4& inverseViewProjection, float below) {
  float bottom = 1;
  // The edge of the band bends and tilts with a rolled view: its ends and middle bound it,
  // and a small margin covers the rest.
  for (float x : {-1.0f, -0.5f, 0.0f, 0.5f, 1.0f}) bottom = std::min(bottom, ColumnBottom(inverseViewProjection, x, below));
  return std::clamp(bottom - 0.02f, -1.0f, 1.0f);
}

}  // namespace engine
