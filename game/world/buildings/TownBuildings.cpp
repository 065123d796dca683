/*
 * Builds the houses and landmarks of a town as meshes standing on y = 0. Build chooses a function
 * by kind; house and apartment share Block and differ in default height and number of floors.
 * Block takes its wall and roof colours from a regional palette chosen by style and tone, whereas
 * the landmarks have fixed colours. Foundations are added first, then each group of shapes follows
 * the call that sets its colour.
 */
#include "game/world/buildings/TownBuildings.h"

#include "game/world/buildings/BuildingKit.h"

using engine::Vector3;
using K = BuildingKit;

namespace {

// Red, green and blue for the walls and for the roof, each from 0 to 1.
struct Palette {
  float wall[3];
  float roof[3];
};

// Terracotta roofs over ochre, cream and rose walls in the west, white and blue of the islands, flat
// sand-coloured roofs of the east.
const Palette& PaletteOf(const std::string& style, int tone) {
  static const Palette west[5] = {{{0.93f, 0.84f, 0.64f}, {0.74f, 0.33f, 0.2f}},
                                  {{0.9f, 0.66f, 0.46f}, {0.66f, 0.28f, 0.18f}},
                                  {{0.96f, 0.93f, 0.86f}, {0.62f, 0.31f, 0.22f}},
                                  {{0.92f, 0.74f, 0.68f}, {0.7f, 0.36f, 0.24f}},
                                  {{0.95f, 0.87f, 0.52f}, {0.58f, 0.26f, 0.18f}}};
  static const Palette greek[5] = {{{0.97f, 0.97f, 0.95f}, {0.18f, 0.38f, 0.74f}},
                                   {{0.95f, 0.94f, 0.9f}, {0.72f, 0.34f, 0.22f}},
                                   {{0.98f, 0.96f, 0.9f}, {0.95f, 0.95f, 0.93f}},
                                   {{0.96f, 0.9f, 0.74f}, {0.7f, 0.32f, 0.2f}},
                                   {{0.9f, 0.93f, 0.96f}, {0.16f, 0.5f, 0.62f}}};
  static const Palette east[5] = {{{0.86f, 0.77f, 0.58f}, {0.8f, 0.72f, 0.56f}},
                                  {{0.93f, 0.89f, 0.8f}, {0.86f, 0.8f, 0.7f}},
                                  {{0.8f, 0.66f, 0.5f}, {0.72f, 0.6f, 0.45f}},
                                  {{0.97f, 0.96f, 0.93f}, {0.9f, 0.88f, 0.84f}},
                                  {{0.9f, 0.76f, 0.66f}, {0.8f, 0.68f, 0.58f}}};
  // A style other than "greek" or "east" falls back to west. The result points into a static
  // table, so callers may keep the reference; tone must already lie within 0 to 4.
  const Palette* set = style == "greek" ? greek : style == "east" ? east : west;
  return set[tone];
}

void Ground(MeshBuilder& b, float l, float w) {
  K::Paint(b, 0.5f, 0.47f, 0.42f);
  // The foundation spans y = -3 to 0, so a building on a slope shows no gap beneath it.
  b.Box({0, -1.5f, 0}, {l + 0.1f, 3, w + 0.1f}, false);
}

// The number of floors comes from the kind, not from the parameters: changing h stretches the
// window rows rather than adding any.
void Block(const engine::MeshGenerators::Params& p, MeshBuilder& b, float defaultHeight, int floors) {
  const float l = p.Float("l", 1.6f), w = p.Float("w", 1.3f), h = p.Float("h", defaultHeight);
  const std::string style = p.Text("style", "west");
  const Palette& c = PaletteOf(style, p.Int("tone", 0, 0, 4));
  Ground(b, l, w);
  K::Paint(b, c.wall[0], c.wall[1], c.wall[2]);
  b.Box({0, h * 0.5f, 0}, {l, h, w}, false);
  K::Windows(b, {0, 0, 0}, {l, h, w}, 0, floors, 0.55f);
  K::Paint(b, c.roof[0], c.roof[1], c.roof[2]);
  // Apartments have six floors and so get a flat roof in every style; a two-floor house has a
  // gable unless its style is east. The flat slab starts at the wall top and overhangs by 0.03 a
  // side.
  if (style == "east" || floors > 2)
    b.Box({0, h + 0.05f, 0}, {l + 0.06f, 0.1f, w + 0.06f});
  else
    K::GableRoof(b, {0, 0, 0}, l, w, h, w * 0.3f);
}

// With h = 6 the shaft ends at 4.8, the belfry at 5.6 and the spire, 1.32 high, at 6.92: h sets
// the proportions and is not the total height.
void Campanile(const engine::MeshGenerators::Params& p, MeshBuilder& b) {
  const float h = p.Float("h", 6);
  Ground(b, 1, 1);
  K::Paint(b, 0.72f, 0.38f, 0.28f);
  b.Box({0, h * 0.4f, 0}, {0.9f, h * 0.8f, 0.9f}, false);
  K::Paint(b, 0.9f, 0.88f, 0.82f);  // belfry
  b.Box({0, h * 0.8f + 0.4f, 0}, {1.0f, 0.8f, 1.0f});
  K::Lamp(b, 0.95f, 0.85f, 0.55f);
  for (float s : {-1.f, 1.f}) {
    // The belfry's faces lie at 0.5; openings centred at 0.51 and 0.02 thick sit on them and show
    // on all four sides.
    b.Box({0, h * 0.8f + 0.4f, s * 0.51f}, {0.4f, 0.5f, 0.02f});
    b.Box({s * 0.51f, h * 0.8f + 0.4f, 0}, {0.02f, 0.5f, 0.4f});
  }
  K::Paint(b, 0.35f, 0.5f, 0.45f);  // green copper spire
  b.Leaning({0, h * 0.8f + 0.8f, 0}, {1.0f, h * 0.22f, 1.0f}, {}, 0.02f);
}

void Mosque(const engine::MeshGenerators::Params& p, MeshBuilder& b) {
  const float l = p.Float("l", 4);
  Ground(b, l, l);
  K::Paint(b, 0.88f, 0.84f, 0.76f);
  b.Box({0, 0.8f, 0}, {l, 1.6f, l}, false);
  K::Windows(b, {0, 0, 0}, {l, 1.6f, l}, 0, 1, 0.6f);
  K::Paint(b, 0.55f, 0.58f, 0.62f);  // lead-grey domes
  // The drum rises from the hall's roof at 1.6 to 2.0 and has the dome's radius, so the two join
  // without a step.
  K::Cylinder(b, {0, 1.6f, 0}, l * 0.36f, 0.4f, 18);
  K::Dome(b, {0, 2.0f, 0}, l * 0.36f);
  for (float x : {-1.f, 1.f})
    for (float z : {-1.f, 1.f}) K::Dome(b, {x * l * 0.32f, 1.6f, z * l * 0.32f}, l * 0.13f, 3, 10);
  K::Paint(b, 0.85f, 0.75f, 0.3f);
  // The finial starts at the dome's top, its base plus its radius: 3.44 for l = 4.
  b.Bar({0, 2.0f + l * 0.36f, 0}, {0, 2.3f + l * 0.36f, 0}, 0.04f, 4);
}

void Minaret(const engine::MeshGenerators::Params& p, MeshBuilder& b) {
  const float h = p.Float("h", 5);
  Ground(b, 0.6f, 0.6f);
  K::Paint(b, 0.92f, 0.9f, 0.84f);
  K::Cylinder(b, {0, 0, 0}, 0.2f, h, 10);
  K::Cylinder(b, {0, h * 0.75f, 0}, 0.32f, 0.12f, 10);  // balcony
  K::Lamp(b, 0.95f, 0.85f, 0.55f);
  // The lit band rests on the balcony and is slightly wider than the shaft, 0.22 against 0.2; any
  // narrower than the shaft and it would be hidden inside.
  K::Cylinder(b, {0, h * 0.75f + 0.12f, 0}, 0.22f, 0.2f, 10);
  K::Paint(b, 0.55f, 0.58f, 0.62f);
  K::Cone(b, {0, h, 0}, 0.24f, 0.9f, 10);
}

}  // namespace

bool TownBuildings::Build(const std::string& kind, const engine::MeshGenerators::Params& p, MeshBuilder& b) {
  if (kind == "house") Block(p, b, 1.0f, 2);
  else if (kind == "apartment") Block(p, b, 3.0f, 6);
  else if (kind == "campanile") Campanile(p, b);
  else if (kind == "mosque") Mosque(p, b);
  else if (kind == "minaret") Minaret(p, b);
  else return false;
  return true;
}
