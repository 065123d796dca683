#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// Makes a dolphin group jump now and then: 1 to 4 s after it appears, then every 30 to 59 s.
class SeaAnimalsController : public engine::Component {
 public:
  static constexpr const char* kJumpState = "Jump";

  engine::Ref<engine::Animator> animComponent;

  void Start() override;
  void OnDestroy() override;

 private:
  engine::Routine WaitAndJump(int delay);
};
