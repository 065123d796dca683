#pragma once
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/core/Event.h"

// Re-broadcasts the end of every animator state, so screens can wait for
// "StartAnimation", "EndAnimation", "ShowInterfaceAnimation" or "HideInterfaceAnimation".
class AnimatorManager {
 public:
  static inline engine::Event<const engine::AnimatorStateInfo&> onDoneAnimation;
  static void TriggerDoneAnimationEvent(const engine::AnimatorStateInfo& state) {
    if (onDoneAnimation.HasHandlers()) onDoneAnimation.Invoke(state);
  }
};
