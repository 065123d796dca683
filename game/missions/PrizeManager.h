#pragma once
#include "game/core/enums/BoatName.h"

// The coin prize of a job: 800 coins per kilometre for the smallest ship of a
// category, twice that for its largest, half as much again for a job that needs a
// ship change or goes to an oil rig; always whole hundreds.
class PrizeManager {
 public:
  // For the ship the player sails now.
  static int GetPrize(float distance, bool fake);
  static int GetPrize(float distance, bool fake, BoatName ship);
};
