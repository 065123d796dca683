#pragma once
#include <cstdint>

#include "game/core/enums/BoatCategory.h"
#include "game/core/enums/BoatName.h"

// How one ship of the fleet is shaped, in game units (the berth is built for a ship
// about 8 long and 1.5 wide). Z runs from the stern (-length/2) to the bow.
struct ShipDesign {
  enum class Style { Tanker, Container, Cruise, Liner };

  BoatName name = BoatName::Tanker_Ship_0;
  Style style = Style::Tanker;
  float length = 8;
  float beam = 1.3f;
  float metre = 0.05f;     // game units per metre of the real ship
  float freeboard = 0.3f;  // deck edge above the waterline amidships
  float draft = 0.3f;
  float bowRake = 0.3f;    // how far the stem leans forward from keel to deck
  float sternRake = 0.1f;  // how far the transom leans aft
  float bowStart = 0.75f;  // fraction of the length where the bow begins to narrow
  float sheer = 0.1f;      // rise of the deck towards the bow
  float houseAt = 0.1f;    // middle of the main superstructure, fraction of the length from the stern
  float houseLength = 0.12f;
  int decks = 4;           // superstructure tiers
  int funnels = 1;
  int cranes = 0;
  int lifeboats = 0;       // per side
  uint32_t seed = 1;       // picks the cargo colours and stack heights

  float Z(float fractionFromStern) const { return (fractionFromStern - 0.5f) * length; }
};
