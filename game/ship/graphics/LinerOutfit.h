#pragma once
#include "game/ship/graphics/HullShape.h"

// An early-twentieth-century liner: a tall dark hull, low white upper works, four raked
// funnels in a row, lifeboats along the boat deck and a mast at either end.
class LinerOutfit {
 public:
  static void Build(const ShipDesign& design, const HullShape& hull, ShipModel& model);
};
