#pragma once
#include <string>

namespace engine {

class Animator;

// The state an animator has just left, as its state-exit notification carries it.
struct AnimatorStateInfo {
  std::string name{};
  float duration = 0;
  // The animator that left it; valid for the duration of the notification only.
  Animator* animator = nullptr;

  bool IsName(const std::string& stateName) const { return name == stateName; }
};

}  // namespace engine
