#pragma once
#include "game/ship/graphics/ShipDesign.h"

// The shapes of the 18 ships, scaled from the catalogue lengths: 100 m becomes 6
// units and 310 m 11, so the typical ship fits the berth.
class ShipDesigns {
 public:
  static const ShipDesign& Of(BoatName boat);
  static float LengthInUnits(int metres);
};
