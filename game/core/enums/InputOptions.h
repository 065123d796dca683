#pragma once
#include "game/core/enums/EnumNames.h"

// Control scheme chosen in the settings.
enum class InputOptions : int {
  Keyboard = 0,
  Wheel = 1,
  Arrows = 2,
  Tilt = 3,
};

template <>
struct EnumTraits<InputOptions> {
  static constexpr std::string_view names[] = {
    "Keyboard", "Wheel", "Arrows", "Tilt",
  };
};
