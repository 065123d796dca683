#pragma once
#include "game/core/enums/EnumNames.h"

// Saved by number, so the numbering is fixed (it is not in name order).
// The names are also the ships' template names.
enum class BoatName : int {
  Container_Ship_0 = 0,
  Container_Ship_2 = 1,
  Container_Ship_3 = 2,
  Container_Ship_5 = 3,
  Cruise_Ship_2 = 4,
  Cruise_Ship_3 = 5,
  Cruise_Ship_4 = 6,
  Tanker_Ship_0 = 7,
  Tanker_Ship_2 = 8,
  Tanker_Ship_3 = 9,
  Tanker_Ship_4 = 10,
  Container_Ship_4 = 11,
  Tanker_Ship_1 = 12,
  Cruise_Ship_5 = 13,
  Container_Ship_1 = 14,
  Cruise_Ship_6 = 15,
  Cruise_Ship_7 = 16,
  Cruise_Ship_8 = 17,
};

template <>
struct EnumTraits<BoatName> {
  static constexpr std::string_view names[] = {
    "Container_Ship_0", "Container_Ship_2", "Container_Ship_3", "Container_Ship_5", "Cruise_Ship_2",
    "Cruise_Ship_3", "Cruise_Ship_4", "Tanker_Ship_0", "Tanker_Ship_2", "Tanker_Ship_3",
    "Tanker_Ship_4", "Container_Ship_4", "Tanker_Ship_1", "Cruise_Ship_5", "Container_Ship_1",
    "Cruise_Ship_6", "Cruise_Ship_7", "Cruise_Ship_8",
  };
};
