#pragma once
#include "engine/core/Component.h"
#include "engine/math/Gradient.h"

// Recolours its particle object and the particle objects just below it once a second by
// the voyage's hour (and storm, when blendingColor), so foam and spray dim at night.
// Outside a voyage it does nothing.
class ParticleColor : public engine::Component {
 public:
  engine::Gradient particleColor;       // over hour / 24
  engine::Gradient particleStormColor;  // over hour / 24
  bool blendingColor = false;
  float elapsedTime = 0;
  float restartCourutine = 1;

  void Fields(engine::FieldVisitor& v) override;
  void OnEnable() override;
  void Update() override;
  void Recolor(float hour, float stormDistance);
};
