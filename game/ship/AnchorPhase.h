/*
 * Defines the two anchor phases and their text names, listed in enum order.
 */
#pragma once
#include "game/core/enums/EnumNames.h"

enum class AnchorPhase : int {
  Drop = 0,
  Lift = 1,
};

template <>
struct EnumTraits<AnchorPhase> {
  static constexpr std::string_view names[] = {
    "Drop", "Lift",
  };
};
