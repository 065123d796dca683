/*
 * Builds small boats and a dolphin as meshes that point along +z. Build sends the three boat kinds
 * to Vessel, which shares one hull shape and varies length, deckhouse and fittings by kind, while
 * the dolphin has a fixed size and reads no parameters.
 */
#include "game/world/buildings/SmallCraft.h"

#include "game/world/buildings/BuildingKit.h"

using engine::Vector3;
using K = BuildingKit;

namespace {

// A hull along z with a pointed bow at +z, its deck at y = freeboard.
void Hull(MeshBuilder& b, float l, float w, float freeboard) {
  const float hl = l * 0.5f, hw = w * 0.5f;
  // The corners are the four of the bottom, then the four of the top in the same order round; keep
  // that pairing when editing. The deck runs to hl but the bottom stops at 0.8 hl, which gives the
  // bow its rake.
  b.Solid({Vector3(-hw * 0.8f, -0.4f, -hl), Vector3(hw * 0.8f, -0.4f, -hl), Vector3(hw * 0.3f, -0.4f, hl * 0.8f),
           Vector3(-hw * 0.3f, -0.4f, hl * 0.8f), Vector3(-hw, freeboard, -hl), Vector3(hw, freeboard, -hl),
           Vector3(hw * 0.15f, freeboard + 0.1f, hl), Vector3(-hw * 0.15f, freeboard + 0.1f, hl)});
}

void Vessel(const engine::MeshGenerators::Params& p, MeshBuilder& b, const std::string& kind) {
  const float l = p.Float("l", kind == "supply" ? 6 : kind == "tug" ? 3 : 2.4f);
  const float w = l * (kind == "fishing" ? 0.34f : 0.36f);
  const int tone = p.Int("tone", 0, 0, 2);
  static const float hull[3][3] = {{0.12f, 0.2f, 0.4f}, {0.7f, 0.15f, 0.1f}, {0.1f, 0.35f, 0.3f}};
  K::Paint(b, hull[tone][0], hull[tone][1], hull[tone][2]);
  Hull(b, l, w, 0.35f);
  K::Paint(b, 0.95f, 0.95f, 0.92f);
  // The supply boat's house sits forward to free the after deck, the tug's near the middle and the
  // fishing boat's aft.
  const float houseZ = kind == "supply" ? l * 0.3f : kind == "tug" ? 0.1f : -l * 0.15f;
  const float houseL = kind == "supply" ? l * 0.25f : l * 0.35f;
  // The first 0.35 is the freeboard given to Hull, the second half the house's height, so it
  // stands on the deck and ends at 1.05, where the next box begins.
  b.Box({0, 0.35f + 0.35f, houseZ}, {w * 0.7f, 0.7f, houseL});
  b.Box({0, 1.05f + 0.2f, houseZ + houseL * 0.1f}, {w * 0.55f, 0.4f, houseL * 0.6f});
  K::Lamp(b, 0.2f, 0.25f, 0.3f);
  // The upper house's front is at houseZ + 0.4 houseL; 0.42 puts the dark window strip just ahead
  // of it.
  b.Box({0, 1.25f, houseZ + houseL * 0.42f}, {w * 0.5f, 0.16f, 0.02f});
  K::Paint(b, 0.25f, 0.25f, 0.25f);
  if (kind == "supply") b.Box({0, 0.4f, -l * 0.15f}, {w * 0.9f, 0.1f, l * 0.6f});  // open after deck
  if (kind == "tug") K::Cylinder(b, {0, 1.1f, houseZ - houseL * 0.3f}, 0.12f, 0.5f, 8);
  if (kind == "fishing") b.Bar({0, 0.35f, -l * 0.3f}, {0, 2.0f, -l * 0.05f}, 0.04f, 4);
}

void Dolphin(MeshBuilder& b) {
  K::Paint(b, 0.38f, 0.42f, 0.48f);
  b.Solid({Vector3(-0.12f, -0.1f, -0.5f), Vector3(0.12f, -0.1f, -0.5f), Vector3(0.1f, -0.1f, 0.4f),
           Vector3(-0.1f, -0.1f, 0.4f), Vector3(-0.05f, 0.06f, -0.55f), Vector3(0.05f, 0.06f, -0.55f),
           Vector3(0.06f, 0.14f, 0.35f), Vector3(-0.06f, 0.14f, 0.35f)});
  b.Leaning({0, -0.05f, 0.4f}, {0.14f, 0.12f, 0.22f}, {0, -0.03f, 0.1f}, 0.3f);  // beak
  b.Leaning({0, 0.12f, 0}, {0.03f, 0.2f, 0.18f}, {0, 0, -0.12f}, 0.2f);           // fin
  b.Box({0, 0.0f, -0.58f}, {0.4f, 0.03f, 0.1f});                                  // flukes
}

}  // namespace

bool SmallCraft::Build(const std::string& kind, const engine::MeshGenerators::Params& p, MeshBuilder& b) {
  if (kind == "tug" || kind == "supply" || kind == "fishing") Vessel(p, b, kind);
  else if (kind == "dolphin") Dolphin(b);
  else return false;
  return true;
}
