#pragma once
#include "engine/core/Component.h"
#include "engine/render/MaterialSpec.h"
#include "engine/render/RenderSettings.h"

namespace engine {

// A scene's fog, ambient light and sky, put into RenderSettings when it wakes.
class SceneRenderSettings : public Component {
 public:
  bool fog = false;
  FogMode fogMode = FogMode::Linear;
  Color fogColor = RenderSettings::fogColor;
  float fogStartDistance = 0;
  float fogEndDistance = 300;
  float fogDensity = 0.01f;
  Color ambientLight = RenderSettings::ambientLight;
  MaterialSpec skybox;  // empty: the Skybox shader's own colours

  void Awake() override;
  void Fields(FieldVisitor& visitor) override;
  void Apply() const;
};

}  // namespace engine
