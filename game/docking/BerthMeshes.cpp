/*
 * Generates the berth's meshes, one per call, chosen by the "part" parameter: painted lines,
 * corner posts or light glow. All are centred on the origin with the length along x, the bow end
 * at +x and the beam along z, so the parts fit together when placed at the same spot. Paint and
 * posts go through a MeshBuilder; the glow fills its vertex and index lists directly because it
 * needs a separate alpha at each vertex.
 */
#include "game/docking/BerthMeshes.h"

#include <cmath>
#include <numbers>

#include "engine/core/Log.h"
#include "game/ship/graphics/MeshBuilder.h"

namespace {

using engine::Color;
using engine::Vector3;

// The variable exists only for its initialiser: the comma expression registers the generator
// during static initialisation and then yields true.
[[maybe_unused]] const bool registered = (engine::MeshGenerators::Register("berth", BerthMeshes::Generate), true);

constexpr float kHalfL = BerthMeshes::kLength / 2, kHalfB = BerthMeshes::kBeam / 2;
constexpr float kLine = 0.14f, kPaintY = 0.1f, kPostTop = 1.1f;

void Paint(MeshBuilder& b) {
  const float h = 0.08f;
  b.color = {0.96f, 0.96f, 0.94f, 0.35f};
  for (float s : {-1.f, 1.f}) {
    b.Box({0, kPaintY, s * kHalfB}, {BerthMeshes::kLength, h, kLine});
    b.Box({s * kHalfL, kPaintY, 0}, {kLine, h, BerthMeshes::kBeam});
  }
  // Chevrons toward the bow end tell the way in.
  b.color = {1, 0.78f, 0.2f, 0.6f};
  // The tips lie 0.7, 1.8 and 2.9 behind the bow end, and each chevron's two arms start 0.55
  // further back.
  for (int i = 0; i < 3; ++i) {
    const float tip = kHalfL - 0.7f - i * 1.1f, back = tip - 0.55f;
    for (float s : {-1.f, 1.f}) b.Bar({back, kPaintY, s * kHalfB * 0.55f}, {tip, kPaintY, 0}, kLine * 0.5f, 4);
  }
  // Bow line across the berth.
  b.Box({kHalfL - 0.35f, kPaintY, 0}, {kLine, h, BerthMeshes::kBeam - 2 * kLine});
}

void Posts(MeshBuilder& b) {
  for (float x : {-kHalfL, kHalfL})
    for (float z : {-kHalfB, kHalfB}) {
      b.color = {0.16f, 0.18f, 0.2f, 0};
      b.Bar({x, -0.6f, z}, {x, kPostTop - 0.2f, z}, 0.09f, 8);
      // Hazard bands.
      b.color = {0.95f, 0.72f, 0.12f, 0};
      // Slightly thicker than the post, 0.1 against 0.09, so the bands stand out from its surface.
      for (float y : {0.25f, 0.6f}) b.Bar({x, y, z}, {x, y + 0.12f, z}, 0.1f, 8);
      // The lamp head, white so the lights' colour shows through.
      b.color = {1, 1, 1, 1};
      b.Box({x, kPostTop - 0.1f, z}, {0.2f, 0.2f, 0.2f});
    }
}

// A fan from a bright centre to a clear rim, in the plane spanned by u and v.
void Halo(engine::Mesh& m, const Vector3& center, const Vector3& u, const Vector3& v, float strength) {
  constexpr int kRim = 12;
  // Several shapes share one mesh, so indices count from the vertices already present. The modulo
  // below closes the fan: the last triangle returns to the first rim vertex.
  const auto first = uint32_t(m.positions.size());
  m.positions.push_back(center);
  m.colors.push_back({1, 1, 1, strength});
  for (int i = 0; i < kRim; ++i) {
    const float a = 2 * std::numbers::pi_v<float> * float(i) / kRim;
    m.positions.push_back(center + u * std::cos(a) + v * std::sin(a));
    m.colors.push_back({1, 1, 1, 0});
  }
  for (int i = 0; i < kRim; ++i)
    m.indices.insert(m.indices.end(), {first, first + 1 + uint32_t(i), first + 1 + uint32_t((i + 1) % kRim)});
}

// The light on the water: full over the berth, fading out past its edges.
void WaterGlow(engine::Mesh& m) {
  constexpr float kFade = 1.2f, kY = 0.06f, kInner = 0.22f;
  const auto first = uint32_t(m.positions.size());
  // The four inner corners are stored first, then the four outer ones in the same order, so the
  // outer partner of a corner is always four indices on. The border quads below rely on this.
  for (float grow : {0.f, kFade})
    for (auto [x, z] : {std::pair{-1.f, -1.f}, {1.f, -1.f}, {1.f, 1.f}, {-1.f, 1.f}}) {
      m.positions.push_back({x * (kHalfL + grow), kY, z * (kHalfB + grow)});
      m.colors.push_back({1, 1, 1, grow == 0 ? kInner : 0});
    }
  m.indices.insert(m.indices.end(), {first, first + 2, first + 1, first, first + 3, first + 2});
  for (uint32_t i = 0; i < 4; ++i) {
    const uint32_t a = first + i, b = first + (i + 1) % 4, c = a + 4, d = b + 4;
    m.indices.insert(m.indices.end(), {a, b, d, a, d, c});
  }
}

std::shared_ptr<engine::Mesh> Glow() {
  auto m = std::make_shared<engine::Mesh>();
  WaterGlow(*m);
  for (float x : {-kHalfL, kHalfL})
    for (float z : {-kHalfB, kHalfB}) {
      // The middle of the lamp head that Posts builds; the two heights must change together.
      const Vector3 lamp{x, kPostTop - 0.1f, z};
      // Two upright halos crossed at right angles keep the lamp's glow visible from any side. The
      // third lies flat at 0.07, just above the water glow at 0.06, so the two do not share a
      // plane.
      Halo(*m, lamp, {0.7f, 0, 0}, {0, 0.7f, 0}, 0.8f);
      Halo(*m, lamp, {0, 0, 0.7f}, {0, 0.7f, 0}, 0.8f);
      Halo(*m, {x, 0.07f, z}, {1.1f, 0, 0}, {0, 0, 1.1f}, 0.5f);
    }
  // Done once all shapes are in, as the count is taken here: 8 vertices of water glow and twelve
  // halos of 13 make 164.
  m->normals.assign(m->positions.size(), {0, 1, 0});
  m->RecalculateBounds();
  return m;
}

}  // namespace

// Without a "part" parameter the paint is built; an unknown part is logged and gives a null mesh.
std::shared_ptr<engine::Mesh> BerthMeshes::Generate(const engine::MeshGenerators::Params& params) {
  const std::string part = params.Text("part", "paint");
  if (part == "glow") return Glow();
  MeshBuilder builder;
  if (part == "paint") {
    Paint(builder);
  } else if (part == "posts") {
    Posts(builder);
  } else {
    engine::Log::Error("Berth mesh: no part '" + part + "'");
    return nullptr;
  }
  return std::make_shared<engine::Mesh>(std::move(builder.mesh()));
}
