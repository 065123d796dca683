#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vector.h"

// Sets a building down on the land it stands on: its base goes to the highest ground
// under its footprint (never below minHeight, the quay deck), so layouts need not know
// the terrain's exact shape.
class GroundAnchor : public engine::Component {
 public:
  engine::Vector2 footprint{2, 2};
  float minHeight = 1;

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;
};
