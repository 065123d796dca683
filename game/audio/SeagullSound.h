#pragma once
#include "engine/core/Component.h"

// Gulls crying now and then, while the ship is near a port: every 4 to 7 seconds one
// of the four cries, picked at random.
class SeagullSound : public engine::Component {
 public:
  float elapsedTime = 0;
  float timeToReset = 3;
  bool AllowSound = false;

  void Update() override;
};
