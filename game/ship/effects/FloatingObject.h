#pragma once
#include "engine/core/Component.h"

// A piece of debris of a sinking ship: rises toward the surface, faster the deeper it
// is, never past it, then rocks gently where it floats.
class FloatingObject : public engine::Component {
 public:
  float appearSpeed = 1;
  float newY = 0;

  void Fields(engine::FieldVisitor& v) override;
  void Update() override;
  void InitializeFloatObject();
  // One frame's rise from height y toward the surface at 0.
  static float Rise(float y, float appearSpeed, float deltaTime);
};
