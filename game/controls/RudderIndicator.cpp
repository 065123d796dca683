/*
 * Turns the ship's rudder angle and helm order into the rotation of two dial hands. Update reads
 * both each frame and hands them to Show, which passes each through DialAngle, so the hands share
 * one scale and one limit.
 */
#include "game/controls/RudderIndicator.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldVisitor.h"
#include "game/ship/BoatEngine.h"
#include "game/voyage/LevelManager.h"

REGISTER_COMPONENT(RudderIndicator);

void RudderIndicator::Fields(engine::FieldVisitor& v) {
  v.Field("needle", needle);
  v.Field("helmMark", helmMark);
  v.Field("dialDegreesPerRudderDegree", dialDegreesPerRudderDegree);
  v.Field("maxRudderDegrees", maxRudderDegrees);
}

// A paused ship has its rudder zeroed until it sails again: the dial keeps what it showed.
void RudderIndicator::Update() {
  const LevelManager* level = LevelManager::Instance();
  const BoatEngine* ship = level ? level->boatEngine.get() : nullptr;
  if (!ship || level->isPaused) return;
  // The ship's angle is negated because Show takes starboard as positive.
  Show(-ship->backRudderRotationY, ship->steerInput * ship->maxRudderRotationAngle);
}

void RudderIndicator::Show(float rudderDegrees, float helmDegrees) {
  if (engine::Transform* t = needle.get()) t->SetLocalEulerAngles({0, 0, DialAngle(rudderDegrees)});
  if (engine::Transform* t = helmMark.get()) t->SetLocalEulerAngles({0, 0, DialAngle(helmDegrees)});
}

// With the defaults, 20 degrees of rudder gives -30 and 50 stops at -52.5; negative z turns a hand
// clockwise.
float RudderIndicator::DialAngle(float rudderDegrees) const {
  return -engine::Mathf::Clamp(rudderDegrees, -maxRudderDegrees, maxRudderDegrees) * dialDegreesPerRudderDegree;
}
