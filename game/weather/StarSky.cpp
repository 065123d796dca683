/*
 * Copies the object's tint and yaw to the current skybox material on every late update, with
 * degrees turned into radians (90 becomes about 1.57).
 */
#include "game/weather/StarSky.h"

#include "engine/core/Transform.h"
#include "engine/render/RenderSettings.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldVisitor.h"

REGISTER_COMPONENT(StarSky);

void StarSky::Fields(engine::FieldVisitor& v) { v.Field("_TintColor", tintColor); }

void StarSky::LateUpdate() {
  engine::Material* sky = engine::RenderSettings::skybox.get();
  if (!sky) return;
  sky->SetColor("_StarColor", tintColor);
  sky->SetFloat("_StarRotation", glm::radians(transform()->eulerAngles().y));
}
