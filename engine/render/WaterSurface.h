#pragma once
#include "engine/core/Component.h"

namespace engine {

// Keeps a big water grid under the view: after every frame's movement it moves its
// object to the main camera's x and z, in steps of `snap` metres so the grid's
// vertices don't swim (the waves are worked out in world space and stay put).
class WaterSurface : public Component {
 public:
  bool followCamera = true;
  float snap = 10;

  void Fields(FieldVisitor& visitor) override;
  void LateUpdate() override;
};

}  // namespace engine
