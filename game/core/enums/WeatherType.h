/*
 * Lists the weather kinds and their names; value 0 is a clear sky.
 */
#pragma once
#include "game/core/enums/EnumNames.h"

enum class WeatherType : int {
  ClearSky = 0,
  Rain = 1,
  Fog = 2,
};

template <>
struct EnumTraits<WeatherType> {
  static constexpr std::string_view names[] = {
    "ClearSky", "Rain", "Fog",
  };
};
