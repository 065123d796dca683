#pragma once
#include "game/core/enums/EnumNames.h"

// The side of a chart pin on which its label is drawn.
enum class Position : int {
  Left = 0,
  Right = 1,
  Up = 2,
};

template <>
struct EnumTraits<Position> {
  static constexpr std::string_view names[] = {
    "Left", "Right", "Up",
  };
};
