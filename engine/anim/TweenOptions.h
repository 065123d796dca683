#pragma once
#include <functional>
#include <string>

#include "engine/anim/Easing.h"

namespace engine {

// How a tween runs: after `delay` seconds, shaped by `ease`, known by `name` (for
// Tween::Stop), calling onComplete once at the end. Transform tweens work in world space
// unless `local`. Tweens ignore the game's time scale unless told otherwise, so they
// keep running while the game is paused. Every member has an initializer, so a
// designated initializer may name any of them: {.delay = 0.2f, .local = true}.
struct TweenOptions {
  float delay = 0;
  Ease ease = Ease::easeOutExpo;
  std::string name{};
  std::function<void()> onComplete{};
  bool local = false;
  bool ignoreTimeScale = true;
};

}  // namespace engine
