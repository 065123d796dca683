/*
 * Shared fittings that write into the model's parts by paint: walls, glass, funnel body, funnel
 * top and loose details. Callers give positions and sizes already scaled to the model, and z grows
 * towards the bow, so leaning aft means a negative z shift.
 */
#include "game/ship/graphics/Outfitting.h"

#include <algorithm>

using engine::Color;
using engine::Vector3;

namespace {
constexpr float kGlassProud = 0.004f;  // windows stand this far out of the wall so they never flicker
}

void Outfitting::House(ShipModel& model, const Deckhouse& h) {
  const float length = h.fore - h.aft, mid = (h.fore + h.aft) * 0.5f;
  model[ShipModel::Superstructure].Box({0, h.base + h.height * 0.5f, mid}, {h.halfWidth * 2, h.height, length},
                                       false);
  // The glass covers the wall from 39% to 77% of its height.
  const float band = h.height * 0.38f, y = h.base + h.height * 0.58f;
  for (float side : {-1.0f, 1.0f})
    model.windows.Box({side * (h.halfWidth + kGlassProud * 0.5f), y, mid}, {kGlassProud, band, length * 0.9f},
                      false);
  if (h.frontWindows)
    model.windows.Box({0, y, h.fore + kGlassProud * 0.5f}, {h.halfWidth * 1.8f, band, kGlassProud}, false);
}

void Outfitting::Funnel(ShipModel& model, const Vector3& base, const Vector3& size, float rake) {
  const float body = size.y * 0.8f, top = size.y - body;
  const Vector3 lean(0, 0, -rake);
  // Lean is per unit of height, so multiplying by each part's own height keeps body and top on one
  // slope. A funnel 20 high with rake 0.22 has a body of 16, a top of 4 and its smoke point 4.4
  // aft of the base.
  model[ShipModel::Funnel].Leaning(base, {size.x, body, size.z}, lean * body);
  const Vector3 topBase = base + Vector3(0, body, 0) + lean * body;
  model[ShipModel::FunnelTop].Leaning(topBase, {size.x * 1.04f, top, size.z * 1.04f}, lean * top, 0.96f);
  model.funnelTops.push_back(topBase + Vector3(0, top, 0) + lean * top);
}

void Outfitting::BridgeWings(ShipModel& model, float z, float y, float reach, float depth) {
  const float thick = depth * 0.6f;
  // The wing's front face lies at z and its depth extends aft.
  model[ShipModel::Superstructure].Box({0, y + thick * 0.5f, z - depth * 0.5f}, {reach * 2, thick, depth});
  model.windows.Box({0, y + thick * 0.55f, z + kGlassProud * 0.5f}, {reach * 1.96f, thick * 0.5f, kGlassProud},
                    false);
}

void Outfitting::Lifeboat(MeshBuilder& details, const Vector3& center, float length, float width,
                          const Color& hull) {
  // The builder is shared with the caller's other details, so its colour is put back at the end.
  const Color keep = details.color;
  details.color = hull;
  const float height = width * 0.9f;
  // The hull rises from half a height below the centre to 0.05 above it, exactly where the cover
  // starts.
  details.Leaning(center - Vector3(0, height * 0.5f, 0), {width * 0.7f, height * 0.55f, length * 0.85f}, {0, 0, 0},
                  1.3f);
  details.color = {0.96f, 0.96f, 0.94f, 1};
  details.Leaning(center + Vector3(0, height * 0.05f, 0), {width, height * 0.45f, length}, {0, 0, 0}, 0.7f);
  details.color = keep;
}

void Outfitting::Mast(MeshBuilder& details, const Vector3& base, float height, float radius) {
  details.Bar(base, base + Vector3(0, height, 0), radius);
  // The yard reaches a quarter of the mast's height to each side, but at least eight radii, so
  // short thick masts still show one.
  const float yard = height * 0.8f, span = std::max(height * 0.25f, radius * 8);
  details.Bar(base + Vector3(-span, yard, 0), base + Vector3(span, yard, 0), radius * 0.6f, 4);
}
