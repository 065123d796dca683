/*
 * Start fetches the animator and launches a coroutine that adds up frame times until the delay has
 * passed, plays the jump, draws a new delay and begins again.
 */
#include "game/world/traffic/SeaAnimalsController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/resources/ComponentRegistry.h"

REGISTER_COMPONENT(SeaAnimalsController);

void SeaAnimalsController::Start() {
  animComponent = engine::Ref<engine::Animator>(GetComponent<engine::Animator>());
  StartCoroutine(WaitAndJump(engine::Random::Range(1, 5)));
}

void SeaAnimalsController::OnDestroy() { StopAllCoroutines(); }

engine::Routine SeaAnimalsController::WaitAndJump(int delay) {
  while (true) {
    float waited = 0;
    while (waited < float(delay)) {
      co_await engine::NextFrame{};
      waited += engine::Time::deltaTime();
    }
    // Without an animator the jump is skipped, but the waiting goes on.
    if (animComponent) animComponent->Play(kJumpState);
    delay = engine::Random::Range(30, 60);
  }
}
