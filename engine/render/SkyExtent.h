#pragma once
#include <glm/mat4x4.hpp>

namespace engine {

// The lowest height on screen (-1 bottom, 1 top) at which a view can see the sky at all:
// below it every ray points more than `below` (a sine) under the horizon, where the sea
// or the land always stands in front, so the sky needs no pixels there.
float SkyBottom(const glm::mat4& inverseViewProjection, float below);

}  // namespace engine
