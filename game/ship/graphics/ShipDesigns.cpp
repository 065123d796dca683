/*
 * Turns a table of proportions and real heights into one finished ShipDesign per ship. Make takes
 * the real length from BoatCharacteristicList, scales it to game units and derives the other sizes
 * from it. BuildFleet stores the results by enum value, and Of builds that fleet on the first
 * request, then hands out references into it.
 */
#include "game/ship/graphics/ShipDesigns.h"

#include <vector>

#include "game/ship/BoatCharacteristicList.h"

namespace {

using Style = ShipDesign::Style;

// What sets one ship apart from its sisters. Heights are in metres of the real ship.
struct Character {
  BoatName name;
  Style style;
  // Length divided by beam, so a larger value gives a narrower ship: 8 units at 6.4 make a beam of
  // 1.25.
  float lengthToBeam;
  float freeboardM, draftM;
  float bowRake;  // fraction of the length
  float bowStart, houseAt, houseLength;
  int decks, funnels, cranes, lifeboats;
};

using enum BoatName;

// clang-format off
const Character kFleet[] = {
    // name             style            L/B  free draft rake  bow  house len  dk fn cr lb
    {Tanker_Ship_0,    Style::Tanker,    6.0f,  7,  7, 0.05f, 0.76f, 0.09f, 0.13f, 3, 1, 1, 0},
    {Tanker_Ship_1,    Style::Tanker,    6.3f,  7,  7, 0.06f, 0.78f, 0.10f, 0.11f, 4, 1, 0, 0},
    {Tanker_Ship_2,    Style::Tanker,    6.1f,  8,  8, 0.04f, 0.80f, 0.09f, 0.12f, 4, 2, 1, 0},
    {Tanker_Ship_3,    Style::Tanker,    6.6f,  9, 11, 0.05f, 0.82f, 0.10f, 0.10f, 5, 1, 1, 0},
    {Tanker_Ship_4,    Style::Tanker,    6.0f, 10, 14, 0.04f, 0.84f, 0.09f, 0.09f, 6, 1, 2, 0},
    {Container_Ship_0, Style::Container, 6.2f,  6,  6, 0.07f, 0.70f, 0.12f, 0.08f, 4, 1, 2, 0},
    {Container_Ship_1, Style::Container, 6.4f,  6,  7, 0.07f, 0.72f, 0.86f, 0.08f, 4, 1, 3, 0},
    {Container_Ship_2, Style::Container, 6.6f,  7,  8, 0.08f, 0.72f, 0.13f, 0.07f, 5, 1, 2, 0},
    {Container_Ship_3, Style::Container, 6.9f,  8, 10, 0.08f, 0.70f, 0.18f, 0.06f, 6, 1, 0, 0},
    {Container_Ship_4, Style::Container, 7.1f,  9, 12, 0.09f, 0.68f, 0.20f, 0.06f, 7, 1, 0, 0},
    {Container_Ship_5, Style::Container, 6.8f, 10, 14, 0.09f, 0.66f, 0.64f, 0.05f, 8, 1, 0, 0},
    {Cruise_Ship_2,    Style::Cruise,    6.8f, 10,  6, 0.07f, 0.66f, 0.46f, 0.66f, 5, 1, 0, 6},
    {Cruise_Ship_3,    Style::Cruise,    7.3f, 11,  8, 0.07f, 0.64f, 0.47f, 0.72f, 9, 1, 0, 10},
    {Cruise_Ship_4,    Style::Cruise,    7.0f, 12,  8, 0.08f, 0.62f, 0.47f, 0.74f, 10, 1, 0, 11},
    {Cruise_Ship_5,    Style::Cruise,    6.4f,  9,  5, 0.06f, 0.66f, 0.44f, 0.60f, 4, 2, 0, 4},
    {Cruise_Ship_6,    Style::Liner,     7.5f, 13,  9, 0.01f, 0.72f, 0.48f, 0.56f, 3, 4, 0, 8},
    {Cruise_Ship_7,    Style::Cruise,    6.2f,  8,  5, 0.08f, 0.64f, 0.45f, 0.62f, 4, 1, 0, 4},
    {Cruise_Ship_8,    Style::Cruise,    7.2f, 11,  7, 0.06f, 0.62f, 0.46f, 0.70f, 8, 2, 0, 9},
};
// clang-format on

ShipDesign Make(const Character& c) {
  ShipDesign d;
  d.name = c.name;
  d.style = c.style;
  const int metres = BoatCharacteristicList::Get(c.name).length;
  d.length = ShipDesigns::LengthInUnits(metres);
  d.beam = d.length / c.lengthToBeam;
  // Needs the scaled length and has to come before freeboard and draft, which are given in metres.
  // A 205 m ship is 8.5 units long, so a metre is about 0.041 units and a 7 m freeboard about
  // 0.29. The catalogue length must not be zero.
  d.metre = d.length / float(metres);
  d.freeboard = c.freeboardM * d.metre;
  d.draft = c.draftM * d.metre;
  d.bowRake = c.bowRake * d.length;
  d.sternRake = (c.style == Style::Liner ? 0.03f : 0.015f) * d.length;
  d.bowStart = c.bowStart;
  // A share of the freeboard just computed, so this line has to stay below it.
  d.sheer = (c.style == Style::Liner ? 0.35f : 0.2f) * d.freeboard;
  d.houseAt = c.houseAt;
  d.houseLength = c.houseLength;
  d.decks = c.decks;
  d.funnels = c.funnels;
  d.cranes = c.cranes;
  d.lifeboats = c.lifeboats;
  // The multiplication wraps at 32 bits. Adding 1 keeps the first ship from getting seed 0, and as
  // the factor is odd, different ships get different seeds.
  d.seed = 2654435761u * uint32_t(int(c.name) + 1);
  return d;
}

std::vector<ShipDesign> BuildFleet() {
  std::vector<ShipDesign> fleet(size_t(EnumCount<BoatName>()));
  // The enum value picks the place, so the order of kFleet is free. A ship without a row would
  // keep the defaults of ShipDesign.
  for (const Character& c : kFleet) fleet[size_t(c.name)] = Make(c);
  return fleet;
}

}  // namespace

float ShipDesigns::LengthInUnits(int metres) { return 6 + float(metres - 100) * 5.0f / 210.0f; }

const ShipDesign& ShipDesigns::Of(BoatName boat) {
  // Built once, on the first call, and never changed, so the returned references stay valid until
  // the program ends.
  static const std::vector<ShipDesign> fleet = BuildFleet();
  return IsValidEnum(boat) ? fleet[size_t(boat)] : fleet.front();
}
