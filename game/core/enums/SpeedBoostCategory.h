#pragma once
#include "game/core/enums/EnumNames.h"

// How a speed boost was obtained.
enum class SpeedBoostCategory : int {
  Coins = 0,
  VideoReward = 1,
  Credits = 2,
};

template <>
struct EnumTraits<SpeedBoostCategory> {
  static constexpr std::string_view names[] = {
    "Coins", "VideoReward", "Credits",
  };
};
