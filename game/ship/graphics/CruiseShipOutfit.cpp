/*
 * Stacks the decks of a cruise ship from the hull upwards, then places everything else from what
 * that loop leaves behind. The final y is the roof that carries the funnels, pool and mast, while
 * bridgeFore and bridgeY remember the deck that gets the wings. Lifeboats hang outside the full
 * deck width.
 */
#include "game/ship/graphics/CruiseShipOutfit.h"

#include <algorithm>

#include "game/ship/graphics/Outfitting.h"
#include "game/ship/graphics/Portholes.h"

using engine::Vector3;

void CruiseShipOutfit::Build(const ShipDesign& d, const HullShape& hull, ShipModel& model) {
  const float aft = d.Z(d.houseAt - d.houseLength * 0.5f), fore = d.Z(d.houseAt + d.houseLength * 0.5f);
  const float deckHeight = 3.0f * d.metre, length = fore - aft;
  const float fullWidth = std::min(hull.DeckHalfWidth(aft), hull.DeckHalfWidth(fore)) * 0.98f;
  // Starting slightly below the deck at the fore end narrows the gap that sheer would leave under
  // the block further aft.
  float y = hull.DeckY(fore) - deckHeight * 0.3f;
  float bridgeFore = fore, bridgeY = y;
  for (int k = 0; k < d.decks; ++k) {
    // The front steps back gently and the stern in terraces; the top decks narrow.
    const float front = fore - length * 0.012f * float(k);
    // With ten decks the first five share one stern line; deck 5 steps in by 3% of the length and
    // deck 9 by 15%.
    const float back = aft + length * (k < d.decks / 2 ? 0.0f : 0.03f * float(k - d.decks / 2 + 1));
    const float halfWidth = fullWidth * (k >= d.decks - 2 ? 0.86f : 1.0f);
    Outfitting::House(model, {back, front, halfWidth, y, deckHeight});
    // The bridge takes the third deck from the top, or the lowest one when there are fewer than
    // three.
    if (k == std::max(0, d.decks - 3)) {
      bridgeFore = front;
      bridgeY = y;
    }
    y += deckHeight;
  }
  Outfitting::BridgeWings(model, bridgeFore, bridgeY, d.beam * 0.54f, length * 0.04f);
  Portholes::Add(d, hull, model, 2);

  // Funnels aft on the top deck, in tandem when there are two.
  const Vector3 size(fullWidth * 0.42f, (4.0f + float(d.decks) * 0.6f) * d.metre, length * 0.08f);
  for (int f = 0; f < d.funnels; ++f)
    Outfitting::Funnel(model, {0, y - deckHeight, aft + length * (0.2f + 0.12f * float(f))}, size, 0.35f);
  // Pool and sun deck between the funnel and the bridge.
  model.details.color = {0.2f, 0.62f, 0.78f, 1};
  model.details.Box({0, y + 0.1f * d.metre, aft + length * 0.55f}, {fullWidth * 0.7f, 0.2f * d.metre, length * 0.12f});
  model.details.color = {0.92f, 0.92f, 0.9f, 1};
  Outfitting::Mast(model.details, {0, y, bridgeFore - length * 0.1f}, 5 * d.metre, 0.2f * d.metre);
  Lifeboats(d, aft + length * 0.12f, fore - length * 0.25f, hull.DeckY(0) + deckHeight * 1.2f, fullWidth,
            model.details);
}

void CruiseShipOutfit::Lifeboats(const ShipDesign& d, float aft, float fore, float y, float halfWidth,
                                 MeshBuilder& details) {
  // Using 0.8 of each boat's share of the run leaves gaps between neighbours, and the 11 metre cap
  // stops a few boats from growing too long.
  const float boat = std::min((fore - aft) / float(d.lifeboats) * 0.8f, 11 * d.metre), width = 3.4f * d.metre;
  for (int i = 0; i < d.lifeboats; ++i) {
    const float z = aft + (fore - aft) * (float(i) + 0.5f) / float(d.lifeboats);
    for (float side : {-1.0f, 1.0f})
      Outfitting::Lifeboat(details, {side * (halfWidth + width * 0.45f), y, z}, boat, width);
  }
}
