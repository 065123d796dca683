#pragma once
#include "game/core/enums/EnumNames.h"

// Unit system: Knots is nautical (nautical miles, knots).
enum class Metrics : int {
  Knots = 0,
  Metric = 1,
  Imperial = 2,
};

template <>
struct EnumTraits<Metrics> {
  static constexpr std::string_view names[] = {
    "Knots", "Metric", "Imperial",
  };
};
