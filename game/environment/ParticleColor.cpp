/*
 * Update acts as a one-second timer that samples the gradients at the voyage's hour and passes the
 * result to EmisColor, mixed with the storm colour if blendingColor is set.
 */
#include "game/environment/ParticleColor.h"

#include "engine/core/Time.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldVisitor.h"
#include "game/environment/DayTimeLightProperties.h"
#include "game/environment/EmisColor.h"
#include "game/environment/GameTimeManager.h"
#include "game/voyage/LevelManager.h"

REGISTER_COMPONENT(ParticleColor);

void ParticleColor::Fields(engine::FieldVisitor& v) {
  v.Field("particleColor", particleColor);
  v.Field("particleStormColor", particleStormColor);
  v.Field("blendingColor", blendingColor);
}

// Coloured at once, so a ship shown at night never flashes white for its first second.
void ParticleColor::OnEnable() {
  elapsedTime = restartCourutine;
}

void ParticleColor::Update() {
  const LevelManager* level = LevelManager::Instance();
  // Returning before the timer advances keeps the full count set by OnEnable, so the first frame
  // with a clock recolours at once.
  if (!level || !level->gameTimeManager) return;
  elapsedTime += engine::Time::deltaTime();
  if (elapsedTime < restartCourutine) return;
  elapsedTime = 0;
  Recolor(level->gameTimeManager->GetHourOfDay(), level->GetDistanceFromStorm());
}

void ParticleColor::Recolor(float hour, float stormDistance) {
  // Gradients run from 0 to 1, so 18 o'clock samples at 0.75.
  const float t = hour / 24;
  const engine::Color clear = particleColor.Evaluate(t);
  const engine::Color color =
      blendingColor ? DayTimeLightProperties::Blend(clear, particleStormColor.Evaluate(t), stormDistance) : clear;
  EmisColor::Set(*gameObject(), color);
}
