/*
 * Gives a low-to-high scale from 0 to 2, with names that ParseEnum can read back.
 */
#pragma once
#include "game/core/enums/EnumNames.h"

// Graphics quality and render-resolution level.
enum class QualityLevel : int {
  Low = 0,
  Medium = 1,
  High = 2,
};

template <>
struct EnumTraits<QualityLevel> {
  static constexpr std::string_view names[] = {
    "Low", "Medium", "High",
  };
};
