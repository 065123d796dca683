/*
 * Builds the parts of an oil platform as meshes. Build compares the kind with the known names and
 * passes the parameters and the mesh builder to one function, which adds boxes, bars and cylinders
 * around its own origin. Colour is set by Paint or Lamp before the shapes it applies to, so moving
 * a shape past one of those calls changes its colour. Dimensions missing from the parameters take
 * the defaults given at each read.
 */
#include "game/world/buildings/OffshoreRig.h"

#include "game/world/buildings/BuildingKit.h"

using engine::Vector3;
using K = BuildingKit;

namespace {

void Platform(const engine::MeshGenerators::Params& p, MeshBuilder& b) {
  const float s = p.Float("size", 12), deck = p.Float("deck", 5);
  K::Paint(b, 0.85f, 0.7f, 0.15f);
  for (float x : {-1.f, 1.f})
    for (float z : {-1.f, 1.f}) {
      // Each leg starts 4 below y = 0 and is deck + 4 long, so it ends at y = deck, flush with the
      // top of the main slab, whatever the deck height.
      K::Cylinder(b, {x * s * 0.4f, -4, z * s * 0.4f}, 0.55f, deck + 4, 10);
      // The bar crosses to the opposite leg at the same z; the two passes over x together make an
      // X brace.
      b.Bar({x * s * 0.4f, 0.5f, z * s * 0.4f}, {-x * s * 0.4f, deck - 0.5f, z * s * 0.4f}, 0.12f, 4);
    }
  K::Paint(b, 0.35f, 0.37f, 0.4f);
  b.Box({0, deck - 0.4f, 0}, {s, 0.8f, s});
  b.Box({0, deck + 1.4f, 0}, {s * 0.9f, 0.3f, s * 0.9f});
  K::Paint(b, 0.9f, 0.9f, 0.88f);  // accommodation block
  b.Box({-s * 0.25f, deck + 2.4f, -s * 0.25f}, {s * 0.4f, 2.0f, s * 0.35f});
  // The block is 2 high around deck + 2.4, so its foot, and the windows' start, is deck + 1.4.
  // Keep both in step when moving it.
  K::Windows(b, {-s * 0.25f, 0, -s * 0.25f}, {s * 0.4f, 2.0f, s * 0.35f}, deck + 1.4f, 3, 0.5f);
  K::Paint(b, 0.6f, 0.62f, 0.65f);  // process modules and pipes
  b.Box({s * 0.22f, deck + 2.0f, s * 0.2f}, {s * 0.4f, 1.2f, s * 0.4f});
  K::Paint(b, 0.8f, 0.3f, 0.15f);
  for (float z = -s * 0.4f; z < s * 0.4f; z += 1.2f) b.Bar({s * 0.05f, deck + 1.7f, z}, {s * 0.44f, deck + 1.7f, z}, 0.08f, 5);
  K::Lamp(b, 1, 0.95f, 0.75f);
  for (float x : {-1.f, 1.f})
    for (float z : {-1.f, 1.f}) b.Box({x * s * 0.46f, deck + 1.8f, z * s * 0.46f}, {0.15f, 0.15f, 0.15f});
}

void Derrick(const engine::MeshGenerators::Params& p, MeshBuilder& b) {
  const float h = p.Float("h", 7), base = 1.4f;
  K::Paint(b, 0.88f, 0.88f, 0.86f);
  for (float x : {-1.f, 1.f})
    for (float z : {-1.f, 1.f}) b.Bar({x * base, 0, z * base}, {x * 0.3f, h, z * 0.3f}, 0.07f, 4);
  for (int level = 1; level < 5; ++level) {
    // r follows the taper of the legs so that the rings meet them: with h = 7, level 1 lies at y =
    // 1.4 with r = 1.4 - 1.1 / 5 = 1.18.
    const float y = h * float(level) / 5, r = base + (0.3f - base) * float(level) / 5;
    for (float s : {-1.f, 1.f}) {
      b.Bar({-r, y, s * r}, {r, y, s * r}, 0.04f, 4);
      b.Bar({s * r, y, -r}, {s * r, y, r}, 0.04f, 4);
    }
  }
  K::Lamp(b, 1, 0.2f, 0.15f);
  b.Box({0, h + 0.15f, 0}, {0.3f, 0.3f, 0.3f});
}

void FlareBoom(const engine::MeshGenerators::Params& p, MeshBuilder& b) {
  const float l = p.Float("l", 9);
  K::Paint(b, 0.7f, 0.7f, 0.7f);
  b.Bar({0, 0, 0}, {0, l * 0.45f, l}, 0.12f, 5);
  b.Bar({0.4f, 0, 0}, {0.1f, l * 0.45f, l}, 0.06f, 4);
  b.Bar({-0.4f, 0, 0}, {-0.1f, l * 0.45f, l}, 0.06f, 4);
  K::Paint(b, 0.25f, 0.25f, 0.25f);
  K::Cylinder(b, {0, l * 0.45f, l}, 0.15f, 0.5f, 8);
}

void Helideck(const engine::MeshGenerators::Params& p, MeshBuilder& b) {
  const float s = p.Float("size", 4);
  K::Paint(b, 0.4f, 0.42f, 0.45f);
  for (float x : {-1.f, 1.f}) b.Bar({x * s * 0.3f, -2, -s * 0.3f}, {x * s * 0.1f, 0, 0}, 0.08f, 4);
  K::Paint(b, 0.2f, 0.45f, 0.28f);
  b.Box({0, 0, 0}, {s, 0.15f, s});
  K::Paint(b, 0.95f, 0.95f, 0.95f);  // the H
  // The markings span y = 0.07 to 0.09 while the deck's top is at 0.075, so they stand just clear
  // of it.
  b.Box({-s * 0.18f, 0.08f, 0}, {s * 0.08f, 0.02f, s * 0.5f});
  b.Box({s * 0.18f, 0.08f, 0}, {s * 0.08f, 0.02f, s * 0.5f});
  b.Box({0, 0.08f, 0}, {s * 0.36f, 0.02f, s * 0.08f});
  K::Paint(b, 0.95f, 0.8f, 0.1f);
  for (float z : {-1.f, 1.f}) b.Box({0, 0.08f, z * s * 0.46f}, {s, 0.02f, s * 0.05f});
  K::Lamp(b, 0.4f, 1, 0.5f);
  for (float x : {-1.f, 1.f}) b.Box({x * s * 0.5f, 0.12f, 0}, {0.1f, 0.08f, 0.1f});
}

}  // namespace

bool OffshoreRig::Build(const std::string& kind, const engine::MeshGenerators::Params& p, MeshBuilder& b) {
  if (kind == "platform") Platform(p, b);
  else if (kind == "derrick") Derrick(p, b);
  else if (kind == "flareboom") FlareBoom(p, b);
  else if (kind == "helideck") Helideck(p, b);
  else return false;
  return true;
}
