#pragma once
#include <memory>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"

namespace engine {

enum class FogMode { Linear, Exponential, ExponentialSquared };

// The look of the whole 3-D stage: distance fog, ambient light and the sky. A scene
// sets them with a SceneRenderSettings component; code changes them here directly.
class RenderSettings {
 public:
  static inline bool fog = false;
  static inline FogMode fogMode = FogMode::Linear;
  static inline Color fogColor{0.7f, 0.78f, 0.85f};
  static inline float fogStartDistance = 0;
  static inline float fogEndDistance = 300;
  static inline float fogDensity = 0.01f;
  static inline Color ambientLight{0.36f, 0.40f, 0.48f};
  // A material with the "Skybox" shader; null draws the Skybox shader's defaults.
  static inline std::shared_ptr<Material> skybox;
  // The light the sky puts its sun at; empty: the brightest directional light.
  static inline Ref<Light> sun;

  static void Reset();
};

}  // namespace engine
