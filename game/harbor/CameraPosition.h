#pragma once
#include "game/core/enums/EnumNames.h"

// The showcase camera's framings: the whole ship, the word on the hull, the flag.
enum class CameraPosition : int {
  Default = 0,
  Body = 1,
  Flag = 2,
};

template <>
struct EnumTraits<CameraPosition> {
  static constexpr std::string_view names[] = {
    "Default", "Body", "Flag",
  };
};
