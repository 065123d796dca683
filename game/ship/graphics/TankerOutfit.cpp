/*
 * Adds a tanker's fittings to a model whose hull is already shaped. Accommodation stacks the house
 * tiers and puts the bridge wings, funnels and mast on them; Pipework then lays out the deck from
 * the front of the house to the bow. Most sizes are real metres times d.metre, while positions
 * follow the length and beam. The colour set on the details builder holds for the shapes added
 * after it, so it has to be set before each group.
 */
#include "game/ship/graphics/TankerOutfit.h"

#include "game/ship/graphics/Outfitting.h"

using engine::Vector3;

void TankerOutfit::Build(const ShipDesign& design, const HullShape& hull, ShipModel& model) {
  Accommodation(design, hull, model);
  Pipework(design, hull, model.details);
}

void TankerOutfit::Accommodation(const ShipDesign& d, const HullShape& hull, ShipModel& model) {
  const float aft = d.Z(d.houseAt - d.houseLength * 0.5f), fore = d.Z(d.houseAt + d.houseLength * 0.5f);
  const float halfWidth = hull.DeckHalfWidth(aft) * 0.84f, deckHeight = 3.0f * d.metre;
  // Each tier starts 8% of the house length further forward than the one below, while the fronts
  // stay flush. With three tiers the top one starts 16% in.
  const float step = (fore - aft) * 0.08f;
  float y = hull.DeckY(fore);
  for (int k = 0; k < d.decks; ++k) {
    const bool bridge = k == d.decks - 1;
    Outfitting::House(model, {aft + step * float(k), fore, halfWidth * (bridge ? 0.92f : 1.0f), y, deckHeight});
    y += deckHeight;
  }
  // After the loop y is the roof of the top tier, so one deck height less is the bridge floor.
  // This needs at least one deck.
  Outfitting::BridgeWings(model, fore, y - deckHeight, d.beam * 0.5f, (fore - aft) * 0.22f);
  // Funnel abaft the bridge, rising above it.
  const float funnelZ = aft + (fore - aft) * 0.22f, funnelHeight = (5.0f + float(d.decks)) * d.metre;
  const Vector3 size(halfWidth * (d.funnels > 1 ? 0.28f : 0.55f), funnelHeight, (fore - aft) * 0.3f);
  // The base lies half a tier, 1.5 m, below the bridge roof. The height is 5 m plus 1 m per tier,
  // so 8 m for three tiers.
  const float base = y - deckHeight * 0.5f;
  for (int f = 0; f < d.funnels; ++f) {
    // A single funnel stands on the centreline and a pair stands either side of it. There are just
    // two places, so a third funnel would coincide with the second.
    const float x = d.funnels > 1 ? (f == 0 ? -1.0f : 1.0f) * halfWidth * 0.35f : 0.0f;
    Outfitting::Funnel(model, {x, base, funnelZ}, size, 0.25f);
  }
  model.details.color = {0.92f, 0.92f, 0.9f, 1};
  Outfitting::Mast(model.details, {0, y, fore - (fore - aft) * 0.35f}, 6 * d.metre, 0.12f * d.metre);
}

void TankerOutfit::Pipework(const ShipDesign& d, const HullShape& hull, MeshBuilder& details) {
  const float from = d.Z(d.houseAt + d.houseLength * 0.5f) + 0.05f, to = d.Z(0.93f);
  const float y = hull.DeckY(0) + 0.6f * d.metre, pipe = 0.35f * d.metre;
  details.color = {0.36f, 0.5f, 0.36f, 1};
  for (float x : {-0.09f, -0.03f, 0.03f, 0.09f}) details.Bar({x * d.beam, y, from}, {x * d.beam, y, to}, pipe, 4);
  // The catwalk running fore and aft above the pipes.
  details.color = {0.85f, 0.85f, 0.82f, 1};
  details.Box({0.16f * d.beam, y + 1.2f * d.metre, (from + to) * 0.5f}, {1.2f * d.metre, 0.2f * d.metre, to - from});
  // Cargo manifold amidships: the crossover pipes and the hose cranes either side.
  const float mid = d.Z(0.5f);
  details.color = {0.75f, 0.3f, 0.2f, 1};
  // Five pipes 1.5 m apart, from 3 m aft to 3 m forward of the middle, each spanning 88% of the
  // beam.
  for (int i = -2; i <= 2; ++i) {
    const float z = mid + float(i) * 1.5f * d.metre;
    details.Bar({-0.44f * d.beam, y, z}, {0.44f * d.beam, y, z}, pipe * 1.2f, 4);
  }
  details.Box({0, y + 0.8f * d.metre, mid}, {0.24f * d.beam, 1.6f * d.metre, 9 * d.metre});
  details.color = {0.95f, 0.78f, 0.15f, 1};
  for (int c = 0; c < d.cranes; ++c) {
    const float x = (c == 0 ? -1.0f : 1.0f) * 0.3f * d.beam, z = mid + 8 * d.metre;
    const Vector3 top(x, y + 8 * d.metre, z);
    details.Bar({x, y - 0.5f * d.metre, z}, top, 0.5f * d.metre, 5);
    // The arm runs from the top of the post inwards to a fifth of its x, 2 m up and 6 m aft.
    details.Bar(top, {x * 0.2f, top.y + 2 * d.metre, z - 6 * d.metre}, 0.3f * d.metre, 4);
  }
  // Tank hatches in two rows and the windlasses on the forecastle.
  details.color = {0.55f, 0.55f, 0.55f, 1};
  const int hatches = 5 + d.decks;
  for (int i = 0; i < hatches; ++i) {
    // The half step centres each hatch in its share of the deck. With eight hatches the first lies
    // 1/16 of the way along and the last 15/16.
    const float z = from + (to - from) * (float(i) + 0.5f) / float(hatches);
    for (float x : {-0.3f, 0.3f}) details.Box({x * d.beam, y, z}, {1.8f * d.metre, 1.2f * d.metre, 1.8f * d.metre});
  }
  // The deck height is taken at the bow here, not amidships, because the sheer raises the deck
  // forward.
  const float bow = d.Z(0.95f);
  for (float x : {-0.15f, 0.15f})
    details.Box({x * d.beam, hull.DeckY(bow) + 0.8f * d.metre, bow}, {2 * d.metre, 1.6f * d.metre, 2.5f * d.metre});
  details.color = {0.92f, 0.92f, 0.9f, 1};
  Outfitting::Mast(details, {0, hull.DeckY(bow), d.Z(0.97f)}, 9 * d.metre, 0.25f * d.metre);
}
