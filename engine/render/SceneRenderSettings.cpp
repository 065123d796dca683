/*
 * Copies a scene's fog, ambient light and sky into the global RenderSettings. Awake applies them
 * once, so a field changed later has no effect until Apply runs again. With several such
 * components the last to apply wins, and RenderSettings::sun is left as it was.
 */
#include "engine/render/SceneRenderSettings.h"

#include <array>
#include <string_view>

#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldVisitor.h"
#include "engine/ui/EnumField.h"

namespace engine {

REGISTER_COMPONENT(SceneRenderSettings);

namespace {
constexpr std::array<std::string_view, 3> kFogModeNames{"Linear", "Exponential", "ExponentialSquared"};
}

void SceneRenderSettings::Awake() { Apply(); }

void SceneRenderSettings::Fields(FieldVisitor& v) {
  v.Field("fog", fog);
  ui::EnumField(v, "fogMode", fogMode, kFogModeNames);
  v.Field("fogColor", fogColor);
  v.Field("fogStartDistance", fogStartDistance);
  v.Field("fogEndDistance", fogEndDistance);
  v.Field("fogDensity", fogDensity);
  v.Field("ambientLight", ambientLight);
  v.Field("skybox", skybox);
}

void SceneRenderSettings::Apply() const {
  RenderSettings::fog = fog;
  RenderSettings::fogMode = fogMode;
  RenderSettings::fogColor = fogColor;
  RenderSettings::fogStartDistance = fogStartDistance;
  RenderSettings::fogEndDistance = fogEndDistance;
  RenderSettings::fogDensity = fogDensity;
  RenderSettings::ambientLight = ambientLight;
  // Worked on as a copy, so the component's own field stays empty when the Skybox shader is filled
  // in.
  MaterialSpec sky = skybox;
  if (sky.file.empty() && sky.shader.empty()) sky.shader = "Skybox";
  RenderSettings::skybox = sky.Build();
}

}  // namespace engine
