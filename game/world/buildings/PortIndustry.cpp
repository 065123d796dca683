/*
 * Builds the working buildings of a harbour as meshes. Build picks one function by kind; each
 * reads its dimensions with defaults, sets a colour and then adds the shapes that wear it. Ground
 * level is y = 0, with the warehouse, terminal and tank carried on bases that go below it. The
 * warehouse doors, the crane's boom and the tank's coloured band all face +z, so a placement has
 * to turn that side the right way.
 */
#include "game/world/buildings/PortIndustry.h"

#include "game/world/buildings/BuildingKit.h"

using engine::Vector3;
using K = BuildingKit;

namespace {

// Everything on land stands on a plinth reaching below ground, for sloping sites.
void Plinth(MeshBuilder& b, float l, float w) {
  K::Paint(b, 0.45f, 0.43f, 0.4f);
  // Spans y = -3 to 0 and stands out 0.1 on each side of the walls.
  b.Box({0, -1.5f, 0}, {l + 0.2f, 3, w + 0.2f}, false);
}

void Warehouse(const engine::MeshGenerators::Params& p, MeshBuilder& b) {
  const float l = p.Float("l", 5), w = p.Float("w", 2.5f), h = p.Float("h", 1.4f);
  // The range must match the rows of the table below, since tone indexes it directly.
  const int tone = p.Int("tone", 0, 0, 3);
  static const float walls[4][3] = {{0.72f, 0.7f, 0.66f}, {0.6f, 0.32f, 0.25f}, {0.45f, 0.55f, 0.62f},
                                    {0.78f, 0.74f, 0.6f}};
  Plinth(b, l, w);
  K::Paint(b, walls[tone][0], walls[tone][1], walls[tone][2]);
  b.Box({0, h * 0.5f, 0}, {l, h, w}, false);
  K::Windows(b, {0, 0, 0}, {l, h * 0.45f, w}, h * 0.5f, 1, 0.9f);
  K::Paint(b, 0.32f, 0.34f, 0.36f);
  K::GableRoof(b, {0, 0, 0}, l, w, h, w * 0.18f);
  K::Paint(b, 0.25f, 0.27f, 0.3f);  // loading doors
  // Doors keep a fixed pitch of 1.4, so a longer wall gets more of them: l = 5 puts them at x =
  // -1.7, -0.3 and 1.1.
  for (float x = -l * 0.5f + 0.8f; x < l * 0.5f - 0.4f; x += 1.4f) b.Box({x, 0.4f, w * 0.5f}, {0.7f, 0.8f, 0.04f});
}

// The boom reaches a fixed 3.2 beyond the front legs, whereas the back reach grows with span: at
// 1.6 it runs from z = -2.08 to 4.0.
void Crane(const engine::MeshGenerators::Params& p, MeshBuilder& b) {
  const float h = p.Float("h", 3.5f), span = p.Float("span", 1.6f);
  const int tone = p.Int("tone", 0, 0, 2);
  static const float paint[3][3] = {{0.85f, 0.2f, 0.12f}, {0.1f, 0.35f, 0.7f}, {0.95f, 0.7f, 0.1f}};
  K::Paint(b, paint[tone][0], paint[tone][1], paint[tone][2]);
  for (float x : {-0.6f, 0.6f})
    for (float z : {-span * 0.5f, span * 0.5f}) b.Bar({x, 0, z}, {x * 0.8f, h, z * 0.9f}, 0.08f, 4);
  for (float x : {-0.6f, 0.6f}) b.Bar({x, 0.4f, -span * 0.5f}, {x, 0.4f, span * 0.5f}, 0.07f, 4);
  // Boom over the water (+z) and the back reach.
  for (float x : {-0.35f, 0.35f}) b.Bar({x, h, -span * 1.3f}, {x, h, span * 0.5f + 3.2f}, 0.08f, 4);
  b.Box({0, h + 0.35f, -span * 0.2f}, {1.1f, 0.6f, 0.9f});
  K::Paint(b, 0.3f, 0.3f, 0.32f);
  b.Box({0, h + 0.1f, -span * 1.1f}, {0.9f, 0.4f, 0.6f});
  K::Lamp(b, 1, 0.3f, 0.2f);
  b.Box({0, h + 0.7f, -span * 0.2f}, {0.12f, 0.1f, 0.12f});
}

void Tank(const engine::MeshGenerators::Params& p, MeshBuilder& b) {
  const float r = p.Float("r", 1.2f), h = p.Float("h", 1.4f);
  K::Paint(b, 0.45f, 0.43f, 0.4f);
  // The base runs from y = -2 to 0.05, leaving a low rim around the tank's foot while the rest is
  // buried.
  K::Cylinder(b, {0, -2, 0}, r + 0.15f, 2.05f, 16);
  K::Paint(b, 0.88f, 0.88f, 0.85f);
  K::Cylinder(b, {0, 0, 0}, r, h, 18);
  K::Paint(b, 0.7f, 0.7f, 0.68f);
  K::Cone(b, {0, h, 0}, r, r * 0.2f, 18);
  K::Paint(b, 0.2f, 0.45f, 0.3f);
  b.Box({0, h * 0.6f, r * 0.98f}, {r * 0.9f, 0.12f, 0.05f});
}

void Terminal(const engine::MeshGenerators::Params& p, MeshBuilder& b) {
  const float l = p.Float("l", 6), w = p.Float("w", 2.4f), h = p.Float("h", 1.6f);
  Plinth(b, l, w);
  K::Paint(b, 0.9f, 0.9f, 0.88f);
  b.Box({0, h * 0.5f, 0}, {l, h, w}, false);
  K::Windows(b, {0, 0, 0}, {l, h, w}, 0, 3, 0.45f);
  K::Paint(b, 0.35f, 0.55f, 0.7f);  // glass band and canopy
  b.Box({0, h + 0.1f, 0}, {l + 0.4f, 0.15f, w + 0.4f});
  K::Paint(b, 0.8f, 0.8f, 0.8f);
  // The roof tower ends at h + 1.3. The lit box below starts at h + 1.275 and is wider, so it caps
  // the tower and overhangs it.
  b.Box({l * 0.3f, h + 0.7f, 0}, {0.6f, 1.2f, 0.6f});
  K::Lamp(b, 0.95f, 0.95f, 0.8f);
  b.Box({l * 0.3f, h + 1.4f, 0}, {0.75f, 0.25f, 0.75f});
}

}  // namespace

bool PortIndustry::Build(const std::string& kind, const engine::MeshGenerators::Params& p, MeshBuilder& b) {
  if (kind == "warehouse") Warehouse(p, b);
  else if (kind == "crane") Crane(p, b);
  else if (kind == "tank") Tank(p, b);
  else if (kind == "terminal") Terminal(p, b);
  else return false;
  return true;
}
