/*
 * Fits out a container ship on a finished hull shape. The bridge house and engine casing are built
 * first because each returns the stretch of deck it occupies, and the bay loop then walks from aft
 * to fore, skipping bays that overlap those stretches. A free slot becomes either a deck crane or
 * a hatch cover carrying rows of box stacks. One random state, seeded from the design and passed
 * by reference through the stacks, makes the same design load the same way every time.
 */
#include "game/ship/graphics/ContainerShipOutfit.h"

#include <algorithm>
#include <cmath>

#include "game/ship/graphics/Outfitting.h"

using engine::Color;
using engine::Vector3;

namespace {

constexpr float kBayMetres = 13.2f;    // a forty-foot box and the gap to the next bay
constexpr float kCraneMetres = 9.0f;   // room a deck crane takes between bays
constexpr int kMostRows = 10;          // wider ships get wider columns, which keeps the triangle count down

const Color kBoxColors[] = {{0.72f, 0.14f, 0.12f, 1}, {0.12f, 0.3f, 0.6f, 1},  {0.85f, 0.55f, 0.12f, 1},
                            {0.2f, 0.5f, 0.3f, 1},    {0.85f, 0.85f, 0.82f, 1}, {0.45f, 0.45f, 0.5f, 1},
                            {0.55f, 0.25f, 0.5f, 1},  {0.1f, 0.55f, 0.62f, 1}};

// A linear congruential step that wraps at 32 bits. The low eight bits are dropped because they
// repeat with very short periods, which would show in the small remainders taken from the result.
uint32_t Next(uint32_t& state) {
  state = state * 1664525u + 1013904223u;
  return state >> 8;
}

// Both comparisons are strict, so a bay that merely touches the end of a kept stretch does not
// overlap it.
bool Overlaps(float aft, float fore, float a, float b) { return fore > a && aft < b; }

}  // namespace

void ContainerShipOutfit::Build(const ShipDesign& d, const HullShape& hull, ShipModel& model) {
  const Span spans[2] = {BridgeHouse(d, hull, model), EngineCasing(d, hull, model)};
  Bays(d, hull, spans, model);
  // Breakwater shielding the forward bay.
  model.details.color = {0.9f, 0.9f, 0.88f, 1};
  const float z = d.Z(0.9f);
  model.details.Box({0, hull.DeckY(z) + 1.5f * d.metre, z}, {hull.DeckHalfWidth(z) * 1.9f, 3 * d.metre, d.metre});
  Outfitting::Mast(model.details, {0, hull.DeckY(d.Z(0.97f)), d.Z(0.97f)}, 10 * d.metre, 0.25f * d.metre);
}

ContainerShipOutfit::Span ContainerShipOutfit::BridgeHouse(const ShipDesign& d, const HullShape& hull,
                                                           ShipModel& model) {
  const float aft = d.Z(d.houseAt - d.houseLength * 0.5f), fore = d.Z(d.houseAt + d.houseLength * 0.5f);
  // The narrower end sets the width, so the house stays inside the deck edge along its length.
  const float halfWidth = std::min(hull.DeckHalfWidth(aft), hull.DeckHalfWidth(fore)) * 0.7f;
  const float deckHeight = 3.3f * d.metre;
  float y = hull.DeckY(fore);
  for (int k = 0; k < d.decks; ++k) {
    Outfitting::House(model, {aft, fore, halfWidth, y, deckHeight, k == d.decks - 1});
    y += deckHeight;
  }
  // The loop leaves y at the roof, so y - deckHeight is the floor of the top deck, the one that
  // was given front windows.
  Outfitting::BridgeWings(model, fore, y - deckHeight, hull.DeckHalfWidth(fore), (fore - aft) * 0.35f);
  model.details.color = {0.92f, 0.92f, 0.9f, 1};
  Outfitting::Mast(model.details, {0, y, (aft + fore) * 0.5f}, 5 * d.metre, 0.2f * d.metre);
  if (d.houseAt < 0.5f) {
    // Engines right below: the funnel rises straight out of the back of the house.
    const Vector3 size(halfWidth * 0.6f, 6 * d.metre, (fore - aft) * 0.45f);
    Outfitting::Funnel(model, {0, y - 2 * deckHeight, aft + size.z * 0.4f}, size, 0.2f);
  }
  // The margin of 1.5 metres at each end keeps the boxes off the house walls.
  return {aft - 1.5f * d.metre, fore + 1.5f * d.metre};
}

ContainerShipOutfit::Span ContainerShipOutfit::EngineCasing(const ShipDesign& d, const HullShape& hull,
                                                            ShipModel& model) {
  if (d.houseAt < 0.5f) return {0, 0};
  // Bridge forward: the engine room and its funnel stay aft on a casing of their own.
  const float aft = d.Z(0.08f), fore = aft + 9 * d.metre, halfWidth = hull.DeckHalfWidth(aft) * 0.45f;
  const float height = 3 * 2.9f * d.metre, y = hull.DeckY(aft);
  Outfitting::House(model, {aft, fore, halfWidth, y, height, false});
  Outfitting::Funnel(model, {0, y + height, (aft + fore) * 0.5f}, {halfWidth * 1.2f, 7 * d.metre, 6 * d.metre}, 0.15f);
  return {aft - 1.5f * d.metre, fore + 1.5f * d.metre};
}

void ContainerShipOutfit::Bays(const ShipDesign& d, const HullShape& hull, const Span (&keepClear)[2],
                               ShipModel& model) {
  const float bay = kBayMetres * d.metre, craneRoom = kCraneMetres * d.metre;
  const float box = 2.6f * d.metre, hatch = 0.8f * d.metre;
  // Stacks grow with the house: nine decks allow 1 + 9 / 2 = 5 tiers.
  const int mostTiers = 1 + d.decks / 2;
  uint32_t random = d.seed;
  int cranesLeft = d.cranes, baysSinceCrane = 0;
  const int craneEvery = d.cranes > 0 ? 7 / d.cranes : 0;
  for (float z = d.Z(0.06f); z + bay < d.Z(0.89f); z += bay) {
    if (Overlaps(z, z + bay, keepClear[0].aft, keepClear[0].fore) ||
        Overlaps(z, z + bay, keepClear[1].aft, keepClear[1].fore))
      continue;
    // Two cranes give craneEvery = 3, so three bays are loaded and the fourth slot becomes a
    // crane. Bays skipped for the house or casing never reach this counter.
    if (cranesLeft > 0 && ++baysSinceCrane > craneEvery) {
      Crane(d, hull, z + craneRoom * 0.5f, cranesLeft % 2 ? -1.0f : 1.0f, model.details);
      --cranesLeft;
      baysSinceCrane = 0;
      // The loop still adds a whole bay afterwards, so the net advance is the crane's 9 metres
      // instead of 13.2.
      z += craneRoom - bay;  // the crane takes the place of part of a bay
      continue;
    }
    const float halfWidth = std::min(hull.DeckHalfWidth(z), hull.DeckHalfWidth(z + bay)) * 0.92f;
    // The higher end of the bay sets the hatch level, so a rising deck does not cut through the
    // cover.
    const float deck = std::max(hull.DeckY(z), hull.DeckY(z + bay));
    model.details.color = {0.3f, 0.34f, 0.36f, 1};
    model.details.Box({0, deck + hatch * 0.5f, z + bay * 0.5f}, {halfWidth * 2, hatch, bay * 0.96f}, false);
    // A load 24 metres wide gives 24 / 2.5 = 9.6, cut to 9 rows of about 2.67 metres each; at 40
    // metres the cap of 10 rows makes each 4 metres wide.
    const int rows = std::clamp(int(halfWidth * 2 / (2.5f * d.metre)), 2, kMostRows);
    const Vector3 cell(halfWidth * 2 / float(rows), box, bay * 0.92f);
    // Bays starting in the forward part lose two tiers but keep at least one.
    const int tiers = std::max(1, mostTiers - (z > d.Z(0.78f) ? 2 : 0));
    for (int r = 0; r < rows; ++r) {
      const float x = -halfWidth + cell.x * (float(r) + 0.5f);
      Stack(d, {x, deck + hatch, z + bay * 0.5f}, cell, tiers, random, model.cargo);
    }
  }
}

void ContainerShipOutfit::Stack(const ShipDesign& d, const Vector3& base, const Vector3& cell, int tiers,
                                uint32_t& random, MeshBuilder& cargo) {
  // Stacks vary in height, and each is two runs of boxes of one colour: close enough to
  // a mixed load from the ship-handling camera, at a fraction of the triangles.
  const int height = std::max(1, tiers - int(Next(random) % 3 == 0 ? Next(random) % 2 + 1 : 0));
  const int lower = 1 + int(Next(random) % uint32_t(height));
  const Vector3 gap(0.12f * d.metre, 0, 0);
  int done = 0;
  // With height 5 and lower 2, the runs are 2 and 3 boxes, centred 1 and 3.5 cells above the base.
  // If lower equals height, the second run is zero and is skipped before it draws a colour.
  for (int run : {lower, height - lower}) {
    if (run <= 0) continue;
    cargo.color = kBoxColors[Next(random) % std::size(kBoxColors)];
    const float y = base.y + cell.y * (float(done) + float(run) * 0.5f);
    cargo.Box({base.x, y, base.z}, {cell.x - gap.x, cell.y * float(run) - 0.04f * d.metre, cell.z}, false);
    done += run;
  }
}

void ContainerShipOutfit::Crane(const ShipDesign& d, const HullShape& hull, float z, float side,
                                MeshBuilder& details) {
  const float x = side * hull.DeckHalfWidth(z) * 0.45f, deck = hull.DeckY(z);
  const Vector3 top(x, deck + 11 * d.metre, z);
  details.color = {0.93f, 0.75f, 0.12f, 1};
  details.Bar({x, deck, z}, top, 1.2f * d.metre, 6);
  details.Box(top + Vector3(0, 1.2f * d.metre, 0), {3 * d.metre, 2.4f * d.metre, 3 * d.metre});
  // The jib's far end has the opposite sign of x, so it reaches across the centre line and 18
  // metres forward, above the neighbouring stacks.
  details.Bar(top + Vector3(0, 1 * d.metre, 0), {-x * 0.6f, top.y + 6 * d.metre, z + 18 * d.metre},
              0.5f * d.metre, 4);
}
