#pragma once
#include "engine/core/Component.h"
#include "engine/math/Color.h"

// The night's stars, drawn by the sky itself so no fog ever greys them: this object's
// tint (its alpha the stars' strength) and its yaw are handed to the sky material.
class StarSky : public engine::Component {
 public:
  engine::Color tintColor{0.9f, 0.93f, 1, 1};  // "_TintColor"

  void Fields(engine::FieldVisitor& v) override;
  void LateUpdate() override;
};
