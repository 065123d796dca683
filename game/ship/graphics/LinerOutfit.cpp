/*
 * Builds a liner around a stepped deckhouse centred on the width amidships. The deck loop raises y
 * to the roof, and the wings, funnels and lifeboats are then placed from that height, while the
 * two masts stand directly on the hull's deck. Calling the house loop first therefore matters.
 */
#include "game/ship/graphics/LinerOutfit.h"

#include <algorithm>

#include "game/ship/graphics/Outfitting.h"
#include "game/ship/graphics/Portholes.h"

using engine::Vector3;

void LinerOutfit::Build(const ShipDesign& d, const HullShape& hull, ShipModel& model) {
  const float aft = d.Z(d.houseAt - d.houseLength * 0.5f), fore = d.Z(d.houseAt + d.houseLength * 0.5f);
  const float deckHeight = 2.8f * d.metre, length = fore - aft;
  const float halfWidth = hull.DeckHalfWidth(0) * 0.82f;
  float y = hull.DeckY(0);
  for (int k = 0; k < d.decks; ++k) {
    const float inset = length * 0.04f * float(k);
    // Each deck steps in 4% of the length aft but half of that forward, and narrows by 4% of the
    // base width.
    Outfitting::House(model, {aft + inset, fore - inset * 0.5f, halfWidth * (1 - 0.04f * float(k)), y, deckHeight});
    y += deckHeight;
  }
  // The z repeats the top deck's own forward inset, so the wings line up with its front.
  Outfitting::BridgeWings(model, fore - length * 0.04f * float(d.decks - 1) * 0.5f, y - deckHeight, halfWidth * 1.1f,
                          length * 0.03f);
  Portholes::Add(d, hull, model, 3);

  // Four tall funnels evenly spaced and raked well aft; the last one is as big as the others.
  const Vector3 size(halfWidth * 0.5f, 20 * d.metre, length * 0.075f);
  for (int f = 0; f < d.funnels; ++f) {
    // Four funnels stand at 0.18, 0.39, 0.61 and 0.82 of the length; the max avoids dividing by
    // zero for a single funnel, which stands at 0.18.
    const float z = aft + length * (0.18f + 0.64f * float(f) / float(std::max(1, d.funnels - 1)));
    Outfitting::Funnel(model, {0, y - deckHeight * 0.5f, z}, size, 0.22f);
  }
  model.details.color = {0.55f, 0.42f, 0.3f, 1};
  Outfitting::Mast(model.details, {0, hull.DeckY(d.Z(0.86f)), d.Z(0.86f)}, 30 * d.metre, 0.3f * d.metre);
  Outfitting::Mast(model.details, {0, hull.DeckY(d.Z(0.12f)), d.Z(0.12f)}, 26 * d.metre, 0.3f * d.metre);
  // White boats along the boat deck, between the funnels' feet and the edge.
  const float boat = length / float(d.lifeboats) * 0.7f, width = 2.6f * d.metre;
  for (int i = 0; i < d.lifeboats; ++i) {
    const float z = aft + length * 0.1f + length * 0.8f * (float(i) + 0.5f) / float(d.lifeboats);
    for (float side : {-1.0f, 1.0f})
      Outfitting::Lifeboat(model.details, {side * halfWidth * 0.85f, y + width * 0.5f, z}, boat, width,
                           {0.95f, 0.95f, 0.92f, 1});
  }
}
