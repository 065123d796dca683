#pragma once
#include "game/core/enums/EnumNames.h"

// A place's country; it picks the ambience a ship hears near it.
enum class CountryName : int {
  None = 0,
  France = 1,
  Italy = 2,
  Spain = 3,
  Greece = 4,
  Oriental = 5,
};

template <>
struct EnumTraits<CountryName> {
  static constexpr std::string_view names[] = {
    "None", "France", "Italy", "Spain", "Greece", "Oriental",
  };
};
