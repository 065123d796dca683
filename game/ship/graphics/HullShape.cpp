/*
 * Lofts the hull from stations along its length, where t runs from 0 at the transom to 1 at the
 * stem, and six rows from keel to deck. Point combines the height from RowY, the narrowing from
 * Taper and the rake of both ends into one position; Side and Transom join those points into
 * quads. The deck queries use the same formulas, so fittings placed with them meet the built
 * surface closely.
 */
#include "game/ship/graphics/HullShape.h"

#include <algorithm>
#include <cmath>

using engine::Vector3;

namespace {
constexpr int kStations = 26;
constexpr float kPi = 3.14159265f;
// Where each row sits across the section: half-width share at the waterline and
// height share between keel (0) and deck (1) are worked out per row in RowY.
constexpr float kRowWidth[] = {0, 0.72f, 1, 1, 1, 1};

// Cosine spacing crowds stations towards the ends, where the shape changes fastest: the first step
// is about 0.004 of the length and a middle one about 0.06.
float Station(int i) { return 0.5f - 0.5f * std::cos(kPi * float(i) / float(kStations)); }
}  // namespace

float HullShape::DeckY(float z) const {
  const float t = std::clamp(z / d_.length + 0.5f, 0.0f, 1.0f);
  // The deck is level up to t = 0.55, then rises with the square of the distance: at t = 0.775 it
  // has gained a quarter of the sheer.
  const float rise = std::max(0.0f, t - 0.55f) / 0.45f;
  return d_.freeboard + d_.sheer * rise * rise;
}

float HullShape::RowY(float t, int row) const {
  const float deck = DeckY(t * d_.length - d_.length * 0.5f);
  // The bottom sweeps up towards the stern (the run).
  const float run = std::max(0.0f, 1 - t / 0.14f);
  // At the transom run is 1, leaving the keel at 45% of the draft; from t = 0.14 forward it is at
  // full draft.
  const float keel = -d_.draft + run * run * d_.draft * 0.55f;
  switch (row) {
    case 0:
    case 1: return keel;
    case 2: return keel * 0.45f;
    case 3: return 0;
    case 4: return std::min(deck * 0.22f, 0.06f);  // top of the waterline band
    default: return deck;
  }
}

float HullShape::Taper(float t, float height) const {
  const float u = std::clamp((t - d_.bowStart) / (1 - d_.bowStart), 0.0f, 1.0f);
  // Higher rows stay full longer: the flare of the bow.
  const float bow = 1 - std::pow(u, 1.6f + 1.6f * height);
  const float v = std::max(0.0f, 1 - t / 0.1f);
  const float stern = 1 - 0.18f * v * v * (1 - height);
  return bow * stern;
}

Vector3 HullShape::Point(float t, int row) const {
  const float y = RowY(t, row), deck = RowY(t, kRows - 1), keel = RowY(t, 0);
  const float height = (y - keel) / std::max(deck - keel, 1e-4f);
  const float bowZ = d_.length * 0.5f - d_.bowRake * (1 - height);
  const float sternZ = -d_.length * 0.5f + d_.sternRake * (1 - height);
  const float z = sternZ + (bowZ - sternZ) * t;
  return {d_.beam * 0.5f * kRowWidth[row] * Taper(t, height), y, z};
}

float HullShape::DeckHalfWidth(float z) const {
  const float t = (z + d_.length * 0.5f) / d_.length;
  if (t >= 1 || t < 0) return 0;
  // At height 1 the rake terms in Point vanish, so z converts straight to t and this matches the
  // deck row.
  return d_.beam * 0.5f * Taper(t, 1);
}

void HullShape::Side(ShipModel& model, float t0, float t1, float side) const {
  for (int row = 0; row + 1 < kRows; ++row) {
    MeshBuilder& paint = model[row >= 4 ? ShipModel::Topsides : ShipModel::Bottom];
    auto at = [&](float t, int r) {
      Vector3 p = Point(t, r);
      p.x *= side;
      return p;
    };
    const Vector3 a = at(t0, row), b = at(t1, row), c = at(t1, row + 1), e = at(t0, row + 1);
    const Vector3 inside(0, d_.freeboard * 0.5f - d_.draft * 0.5f, (a.z + c.z) * 0.5f);
    paint.Quad(a, b, c, e, inside);
  }
  const Vector3 p0 = Point(t0, kRows - 1), p1 = Point(t1, kRows - 1);
  // Side runs once for each side, but this quad spans both, so one call alone may lay it.
  if (side > 0) {
    const Vector3 inside(0, p0.y - 1, (p0.z + p1.z) * 0.5f);
    model[ShipModel::Deck].Quad({-p0.x, p0.y, p0.z}, p0, p1, {-p1.x, p1.y, p1.z}, inside);
  }
}

void HullShape::Transom(ShipModel& model) const {
  for (int row = 0; row + 1 < kRows; ++row) {
    const Vector3 a = Point(0, row), b = Point(0, row + 1);
    const Vector3 inside(0, (a.y + b.y) * 0.5f, a.z + 1);
    model[row >= 3 ? ShipModel::Topsides : ShipModel::Bottom].Quad({-a.x, a.y, a.z}, a, b, {-b.x, b.y, b.z},
                                                                  inside);
  }
}

void HullShape::Build(ShipModel& model) const {
  for (int i = 0; i < kStations; ++i)
    for (float side : {-1.0f, 1.0f}) Side(model, Station(i), Station(i + 1), side);
  Transom(model);
  model.stern = {0, 0, Point(0, 3).z};
}
