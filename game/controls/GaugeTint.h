#pragma once
#include <optional>

#include "engine/math/Color.h"
#include "game/controls/ConsumableProperties.h"

// Shows a gauge's level and turns its fill red while the level is low, so an emptying
// tank or a failing hull is seen at a glance; above the mark the fill's own colour
// comes back.
class GaugeTint {
 public:
  static constexpr float kLow = 0.2f;
  static constexpr engine::Color kLowColor{0.91f, 0.27f, 0.22f, 1};

  void Show(const ConsumableProperties& gauge, float fraction);

 private:
  std::optional<engine::Color> normal_;
};
