#pragma once
#include "game/ship/graphics/HullShape.h"

// A container ship's fit-out: a tall narrow bridge house (aft, or forward of the
// engine casing on the big ones), hatch covers, deck cranes on the feeders, and the
// stacked container bays as cargo.
class ContainerShipOutfit {
 public:
  static void Build(const ShipDesign& design, const HullShape& hull, ShipModel& model);

 private:
  struct Span {
    float aft, fore;
  };
  static Span BridgeHouse(const ShipDesign& d, const HullShape& hull, ShipModel& model);
  static Span EngineCasing(const ShipDesign& d, const HullShape& hull, ShipModel& model);
  static void Bays(const ShipDesign& d, const HullShape& hull, const Span (&keepClear)[2], ShipModel& model);
  static void Stack(const ShipDesign& d, const engine::Vector3& base, const engine::Vector3& cell, int tiers,
                    uint32_t& random, MeshBuilder& cargo);
  static void Crane(const ShipDesign& d, const HullShape& hull, float z, float side, MeshBuilder& details);
};
