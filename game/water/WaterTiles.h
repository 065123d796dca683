#pragma once
#include "game/core/enums/EnumNames.h"

// The sea surface templates under "Water/", one per graphics quality level.
enum class WaterTiles : int {
  Water_Low = 0,
  Water_Medium = 1,
  Water_High = 2,
};

template <>
struct EnumTraits<WaterTiles> {
  static constexpr std::string_view names[] = {
    "Water_Low", "Water_Medium", "Water_High",
  };
};
