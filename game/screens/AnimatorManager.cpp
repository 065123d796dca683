#include "game/screens/AnimatorManager.h"

#include "engine/anim/Animator.h"

namespace {

// Every animator's state exits reach the screens through this one hook.
const bool hooked = [] {
  static const char owner = 0;
  engine::Animator::onStateExit.Add(&owner, [](const engine::AnimatorStateInfo& state) {
    AnimatorManager::TriggerDoneAnimationEvent(state);
  });
  return true;
}();

}  // namespace
