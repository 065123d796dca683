#pragma once
#include <vector>

#include "game/ship/BoatCharacteristic.h"

// The fixed catalogue of the game's 18 ships.
class BoatCharacteristicList {
 public:
  static const std::vector<BoatCharacteristic> boatCharacteristicList;

  // The ships of a category by ascending cargo capacity (stable for equal ones).
  static std::vector<BoatName> GetBoats(BoatCategory category);
  static int GetMinCapacity(BoatCategory category);
  static int GetMaxCapacity(BoatCategory category);
  static int GetBoatCapacity(BoatName boat);
  // The catalogue row of a ship; every BoatName has one.
  static const BoatCharacteristic& Get(BoatName boat);
};
