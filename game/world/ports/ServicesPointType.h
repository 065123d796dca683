#pragma once
#include "game/core/enums/EnumNames.h"

// What a service marker offers when the ship sails into it.
enum class ServicesPointType : int {
  Refuel = 0,
  Repair = 1,
  SelectMission = 2,
};

template <>
struct EnumTraits<ServicesPointType> {
  static constexpr std::string_view names[] = {"Refuel", "Repair", "SelectMission"};
};
