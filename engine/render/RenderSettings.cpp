/*
 * Puts the global fog, ambient light, skybox and sun back to the values their declarations start
 * with.
 */
#include "engine/render/RenderSettings.h"

namespace engine {

void RenderSettings::Reset() {
  fog = false;
  fogMode = FogMode::Linear;
  fogColor = {0.7f, 0.78f, 0.85f};
  fogStartDistance = 0;
  fogEndDistance = 300;
  fogDensity = 0.01f;
  ambientLight = {0.36f, 0.40f, 0.48f};
  skybox.reset();
  sun = {};
}

}  // namespace engine
