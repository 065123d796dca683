#pragma once
#include "game/core/enums/EnumNames.h"

// The berth marker's verdict on where the ship lies.
enum class ParkingResult : int {
  Correct = 0,   // on the floor, touching no wall, heading within 30 degrees
  OnParking = 1, // touching a wall
  WrongWay = 2,  // on the floor, heading off by 30 degrees or more
  Outside = 3,   // nothing on the floor
};

template <>
struct EnumTraits<ParkingResult> {
  static constexpr std::string_view names[] = {
    "Correct", "OnParking", "WrongWay", "Outside",
  };
};
