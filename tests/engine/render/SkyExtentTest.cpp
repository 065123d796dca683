#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/SkyExtent.h"

namespace {

// A camera 10 m above the sea pitched by `pitch` degrees (up positive), rolled by `roll`.
glm::mat4 InverseView(float pitch, float roll = 0) {
  const float p = glm::radians(pitch);
  glm::mat4 view = glm::lookAt(glm::vec3(0, 10, 0), glm::vec3(0, 10 + std::sin(p), -std::cos(p)), glm::vec3(0, 1, 0));
  view = glm::rotate(glm::mat4(1), glm::radians(roll), glm::vec3(0, 0, 1)) * view;
  return glm::inverse(glm::perspective(glm::radians(42.0f), 16.0f / 9.0f, 0.3f, 5000.0f) * view);
}

float Rise(const glm::mat4& inverse, float x, float y) {
  const glm::vec4 n = inverse * glm::vec4(x, y, -1, 1), f = inverse * glm::vec4(x, y, 1, 1);
  return glm::normalize(glm::vec3(f) / f.w - glm::vec3(n) / n.w).y;
}

// Every point of the screen left out looks further down than the limit, wherever the camera looks.
TEST(SkyExtent, OnlyRaysSteeplyUnderTheHorizonAreLeftOut) {
  struct Case {
    float pitch, roll, lowest, highest;
  } cases[] = {
      {0, 0, -1, -1},            // level: even the lowest rows may see the sky
      {-12, 0, -0.5f, -0.4f},    // looking down at the ship, as the voyage camera does
      {-12, 15, -1, -0.9f},      // rolled: the low corner still sees it
      {-85, 0, 0.97f, 1},        // straight down: no sky at all
      {60, 0, -1, -1},           // up into the sky
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "pitch " << c.pitch << " roll " << c.roll);
    const glm::mat4 inverse = InverseView(c.pitch, c.roll);
    const float bottom = engine::SkyBottom(inverse, 0.3f);
    EXPECT_GE(bottom, c.lowest);
    EXPECT_LE(bottom, c.highest);
    for (float x = -1; x <= 1; x += 0.05f)
      for (float y = -1; y < bottom; y += 0.01f) EXPECT_LT(Rise(inverse, x, y), -0.3f) << x << ", " << y;
  }
}

}  // namespace
