/*
 * Makes a marker pulse by adding up unscaled frame time, turning it into a brightness and writing
 * that to the renderer's material each update.
 */
#include "game/world/ports/MarkerGlow.h"

#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldVisitor.h"

REGISTER_COMPONENT(MarkerGlow);

void MarkerGlow::Fields(engine::FieldVisitor& v) {
  v.Field("low", low);
  v.Field("high", high);
  v.Field("pulseSeconds", pulseSeconds);
}

float MarkerGlow::Brightness(float seconds) const {
  const float phase = pulseSeconds > 0 ? seconds / pulseSeconds : 0;
  // The cosine starts the pulse at low and peaks halfway: by default 0.7 at 0 s, 1.8 at 0.7 s. A
  // pulseSeconds of zero or less holds it at low.
  return low + (high - low) * 0.5f * (1 - std::cos(phase * 2 * std::numbers::pi_v<float>));
}

void MarkerGlow::Update() {
  time_ += engine::Time::unscaledDeltaTime();
  if (auto* renderer = GetComponent<engine::MeshRenderer>())
    if (engine::Material* material = renderer->material()) material->SetFloat("_Emission", Brightness(time_));
}
