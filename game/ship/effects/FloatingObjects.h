#pragma once
#include "engine/core/Component.h"

// For an animation event of a sinking sequence: lets the voyage's ship's debris float up.
class FloatingObjects : public engine::Component {
 public:
  void Awake() override;
  void OnDestroy() override;
  void StartFloatingObjects();
};
