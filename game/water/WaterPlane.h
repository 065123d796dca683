#pragma once
#include "engine/core/Component.h"

// Keeps its object on the sea right under the ship of the voyage (clouds, rain).
class WaterPlane : public engine::Component {
 public:
  void Update() override;
};
