#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

// The rudder angle indicator of the driving interface, shown in every control scheme:
// the needle turns to where the ship's rudder lies and the mark to where the helm
// orders it, clockwise for starboard. The rudder follows the helm a few seconds late,
// so the two part while it swings. Outside a voyage, or paused, both stay put.
class RudderIndicator : public engine::Component {
 public:
  engine::Ref<engine::Transform> needle, helmMark;
  float dialDegreesPerRudderDegree = 1.5f;
  float maxRudderDegrees = 35;  // the end of the dial's arcs

  void Fields(engine::FieldVisitor& v) override;
  void Update() override;
  // Rudder and helm order in degrees of rudder, starboard positive.
  void Show(float rudderDegrees, float helmDegrees);
  // The turn of a dial hand for a rudder angle, as the hands are drawn.
  float DialAngle(float rudderDegrees) const;
};
