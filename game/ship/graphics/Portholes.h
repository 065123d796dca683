#pragma once
#include "game/ship/graphics/HullShape.h"

// Bands of portholes along the straight part of the hull sides, on the window mesh.
class Portholes {
 public:
  static void Add(const ShipDesign& d, const HullShape& hull, ShipModel& model, int rows);
};
