#pragma once
#include "game/core/enums/EnumNames.h"

// The hull material slots; a material belongs to a slot when its name contains the
// slot's name ("Hull_Material0").
enum class ColorType : int {
  Material0 = 0,
  Material1 = 1,
  Material2 = 2,
  Material3 = 3,
  Material4 = 4,
};

template <>
struct EnumTraits<ColorType> {
  static constexpr std::string_view names[] = {
    "Material0", "Material1", "Material2", "Material3", "Material4",
  };
};
