#pragma once
#include "game/ship/graphics/ShipDesign.h"
#include "game/ship/graphics/ShipModel.h"

// The hull: a flat-bottomed loft from the transom to a raked, flared stem. Knows its
// deck so the outfitting can stand on it.
class HullShape {
 public:
  explicit HullShape(const ShipDesign& design) : d_(design) {}

  void Build(ShipModel& model) const;
  float DeckY(float z) const;
  // Half the width of the deck at z (0 past the stem).
  float DeckHalfWidth(float z) const;
  float Bow() const { return d_.length * 0.5f; }
  float Stern() const { return -d_.length * 0.5f; }

 private:
  static constexpr int kRows = 6;
  engine::Vector3 Point(float t, int row) const;
  float RowY(float t, int row) const;
  float Taper(float t, float height) const;
  void Side(ShipModel& model, float t0, float t1, float side) const;
  void Transom(ShipModel& model) const;

  const ShipDesign& d_;
};
