#pragma once
#include "engine/core/Component.h"

// Makes a moored vessel rise, pitch and roll on the swell, all in the same phase.
class BotController : public engine::Component {
 public:
  float initialYPos = 0;
  bool isInitialize = false;

  void Start() override;
  void FixedUpdate() override;
};
