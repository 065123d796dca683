/*
 * Numbers the three ship categories and lists their names in that same order.
 */
#pragma once
#include "game/core/enums/EnumNames.h"

enum class BoatCategory : int {
  Tanker = 0,
  Container = 1,
  Cruise = 2,
};

template <>
struct EnumTraits<BoatCategory> {
  static constexpr std::string_view names[] = {
    "Tanker", "Container", "Cruise",
  };
};
