/*
 * Grades precipitation in three steps, from 0 for light to 2 for heavy.
 */
#pragma once
#include "game/core/enums/EnumNames.h"

enum class PrecipitationLevel : int {
  Light = 0,
  Medium = 1,
  Heavy = 2,
};

template <>
struct EnumTraits<PrecipitationLevel> {
  static constexpr std::string_view names[] = {
    "Light", "Medium", "Heavy",
  };
};
