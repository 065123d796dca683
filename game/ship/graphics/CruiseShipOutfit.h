#pragma once
#include "game/ship/graphics/HullShape.h"

// A modern cruise ship: a white block of terraced decks over most of the hull, window
// bands on every deck and two rows of portholes in the hull, a bridge with wings
// reaching past the sides, lifeboats slung along the promenade and one or two funnels aft.
class CruiseShipOutfit {
 public:
  static void Build(const ShipDesign& design, const HullShape& hull, ShipModel& model);

 private:
  static void Lifeboats(const ShipDesign& d, float aft, float fore, float y, float halfWidth, MeshBuilder& details);
};
