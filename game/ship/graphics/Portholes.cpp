/*
 * Lays one long, thin window box per row along each hull side; rows sit at 0.45, 0.75 and so on of
 * the deck height, so a third, at 1.05, would rise above the deck edge.
 */
#include "game/ship/graphics/Portholes.h"

void Portholes::Add(const ShipDesign& d, const HullShape& hull, ShipModel& model, int rows) {
  const float aft = d.Z(0.1f), fore = d.Z(d.bowStart), band = 0.9f * d.metre;
  const float halfWidth = hull.DeckHalfWidth((aft + fore) * 0.5f), deck = hull.DeckY(0);
  for (int r = 0; r < rows; ++r) {
    const float y = deck * (0.45f + 0.3f * float(r));
    for (float side : {-1.0f, 1.0f})
      model.windows.Box({side * (halfWidth + 0.002f), y, (aft + fore) * 0.5f}, {0.004f, band, fore - aft}, false);
  }
}
