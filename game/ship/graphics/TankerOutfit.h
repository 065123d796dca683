#pragma once
#include "game/ship/graphics/HullShape.h"

// A tanker's fit-out: the accommodation block aft with its bridge wings and funnel,
// and the long flat deck with pipelines, catwalk, manifold and hose cranes.
class TankerOutfit {
 public:
  static void Build(const ShipDesign& design, const HullShape& hull, ShipModel& model);

 private:
  static void Accommodation(const ShipDesign& d, const HullShape& hull, ShipModel& model);
  static void Pipework(const ShipDesign& d, const HullShape& hull, MeshBuilder& details);
};
