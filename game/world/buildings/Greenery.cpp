/*
 * Builds a low-detail tree of height h from a thin trunk or stem and a few crown pieces, choosing
 * the species by kind. The trees stand at the origin with y = 0 as ground level.
 */
#include "game/world/buildings/Greenery.h"

#include <cmath>

#include "game/world/buildings/BuildingKit.h"

using engine::Vector3;
using K = BuildingKit;

namespace {

// The trunk starts 0.5 below ground and is lengthened by as much, so its top stays at `height` and
// no gap shows on a slope.
void Trunk(MeshBuilder& b, float height, float radius) {
  K::Paint(b, 0.38f, 0.28f, 0.18f);
  K::Cylinder(b, {0, -0.5f, 0}, radius, height + 0.5f, 5);
}

void Cypress(float h, MeshBuilder& b) {
  Trunk(b, h * 0.15f, 0.05f);
  K::Paint(b, 0.16f, 0.3f, 0.16f);
  b.Leaning({0, h * 0.1f, 0}, {0.42f, h * 0.9f, 0.42f}, {}, 0.15f);
}

void UmbrellaPine(float h, MeshBuilder& b) {
  Trunk(b, h * 0.75f, 0.07f);
  K::Paint(b, 0.22f, 0.36f, 0.17f);
  b.Leaning({0, h * 0.7f, 0}, {1.6f, h * 0.3f, 1.4f}, {}, 0.7f);
}

void Palm(float h, MeshBuilder& b) {
  K::Paint(b, 0.55f, 0.45f, 0.32f);
  b.Bar({0, -0.5f, 0}, {0.15f, h, 0}, 0.06f, 5);
  K::Paint(b, 0.3f, 0.5f, 0.2f);
  const Vector3 crown(0.15f, h, 0);
  for (int i = 0; i < 6; ++i) {
    const float a = 6.2831853f * float(i) / 6.f;
    // Six fronds, 60 degrees apart, reach 0.8 outwards and droop 0.3 below the crown.
    b.Bar(crown, crown + Vector3(std::cos(a) * 0.8f, -0.3f, std::sin(a) * 0.8f), 0.07f, 3);
  }
}

void Olive(float h, MeshBuilder& b) {
  Trunk(b, h * 0.45f, 0.06f);
  K::Paint(b, 0.45f, 0.5f, 0.32f);
  b.Leaning({0, h * 0.35f, 0}, {0.9f, h * 0.65f, 0.85f}, {0.05f, 0, 0}, 0.6f);
}

}  // namespace

bool Greenery::Build(const std::string& kind, const engine::MeshGenerators::Params& p, MeshBuilder& b) {
  const float h = p.Float("h", 1.5f);
  if (kind == "cypress") Cypress(h, b);
  else if (kind == "umbrellapine") UmbrellaPine(h, b);
  else if (kind == "palm") Palm(h, b);
  else if (kind == "olive") Olive(h, b);
  else return false;
  return true;
}
