/*
 * Builds the drawn mesh and the collision triangles of one land tile. BuildMesh sets the stored
 * corners to the height field, splits the triangles level by level, and only then computes
 * normals, which the colouring reads. The skirt comes after both, with its own normals and colour,
 * so its upright faces do not tilt the shading of the land beside it. BuildCollider takes the
 * triangles of a mesh it is given and appends upright walls along the same coastlines.
 */
#include "game/world/terrain/TerrainMeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>

#include "game/world/terrain/TerrainHeight.h"
#include "game/world/terrain/TerrainTile.h"

using engine::Color;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float kMinLandHeight = 0.3f;  // keeps split land above the calm sea

// The smaller index goes in the high half, so an edge has one key whichever way a triangle runs
// along it: (5, 2) and (2, 5) match.
uint64_t EdgeKey(uint32_t a, uint32_t b) { return (uint64_t(std::min(a, b)) << 32) | std::max(a, b); }

// Whether both points lie on the same side of the tile, within 0.05 units. Edges there are used by
// one triangle because the tile is cut, not because the land ends.
bool OnTileSide(const Vector3& a, const Vector3& b, float size) {
  const auto side = [size](float u, float v) {
    return (std::abs(u) < 0.05f && std::abs(v) < 0.05f) || (std::abs(u - size) < 0.05f && std::abs(v - size) < 0.05f);
  };
  return side(a.x, b.x) || side(a.z, b.z);
}

// One level of four-way splits. Midpoints of coast edges (used by one triangle, off the tile's
// sides, both ends at sea level) stay on the coast; the rest take the land's height.
void Split(engine::Mesh& mesh, const TerrainHeight& height, const TerrainTile& tile) {
  const Vector2 origin = tile.origin;
  // An edge between two triangles counts 2, one on the border of the land 1. The count has to be
  // complete before the first midpoint is asked for.
  std::unordered_map<uint64_t, int> uses;
  for (size_t i = 0; i < mesh.indices.size(); i += 3)
    for (int k = 0; k < 3; ++k) ++uses[EdgeKey(mesh.indices[i + k], mesh.indices[i + (k + 1) % 3])];
  std::unordered_map<uint64_t, uint32_t> midpoints;
  const auto midpoint = [&](uint32_t a, uint32_t b) {
    const uint64_t key = EdgeKey(a, b);
    auto found = midpoints.find(key);
    // Neighbouring triangles share the midpoint's vertex, so the split surface stays joined.
    if (found != midpoints.end()) return found->second;
    const Vector3 pa = mesh.positions[a], pb = mesh.positions[b];
    Vector3 p = (pa + pb) * 0.5f;
    const bool coast = uses[key] == 1 && pa.y == 0 && pb.y == 0 && !OnTileSide(pa, pb, tile.size);
    // Heights are looked up by map position, so tiles that meet along a side get matching
    // midpoints from matching corners.
    p.y = coast ? 0 : std::max(kMinLandHeight, height.HeightAt(origin.x + p.x, origin.y + p.z));
    mesh.positions.push_back(p);
    const auto index = uint32_t(mesh.positions.size() - 1);
    midpoints.emplace(key, index);
    return index;
  };
  std::vector<uint32_t> split;
  split.reserve(mesh.indices.size() * 4);
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    const uint32_t a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
    const uint32_t ab = midpoint(a, b), bc = midpoint(b, c), ca = midpoint(c, a);
    // Three corner triangles and the middle one, all wound like the triangle they replace.
    split.insert(split.end(), {a, ab, ca, ab, b, bc, ca, bc, c, ab, bc, ca});
  }
  mesh.indices = std::move(split);
}

Color Mix(const Color& a, const Color& b, float t) {
  t = std::clamp(t, 0.f, 1.f);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

// `from` may be the larger end, which makes the ramp fall: Ramp(0.82, 0.6, 0.71) = -0.11 / -0.22 =
// 0.5.
float Ramp(float from, float to, float value) { return std::clamp((value - from) / (to - from), 0.f, 1.f); }

// Sand at the waterline, rock where it is steep, scrub and pine on the hills, bare stone high up.
Color LandColor(const Vector3& p, const Vector3& normal, float variation) {
  static const Color sand{0.86f, 0.79f, 0.60f}, wetRock{0.47f, 0.42f, 0.36f}, rock{0.60f, 0.55f, 0.48f};
  static const Color scrub{0.46f, 0.47f, 0.27f}, pine{0.25f, 0.33f, 0.18f}, olive{0.58f, 0.52f, 0.34f};
  static const Color stone{0.58f, 0.54f, 0.49f}, peak{0.74f, 0.72f, 0.69f};
  static const Color dry{0.64f, 0.56f, 0.37f};
  // Each mix covers the ones before it, so the order sets which ground wins: plants by variation,
  // stone by height, then rock on slopes. Sand comes last but is held back by steepness, so a
  // cliff's foot stays rock.
  Color c = Mix(pine, scrub, Ramp(0.25f, 0.6f, variation));
  c = Mix(c, dry, Ramp(0.62f, 0.85f, variation));
  c = Mix(c, olive, Ramp(30, 70, p.y) * (1 - variation * 0.6f));
  c = Mix(c, stone, Ramp(75, 110, p.y));
  c = Mix(c, peak, Ramp(120, 150, p.y));
  const float steep = Ramp(0.82f, 0.6f, normal.y);
  c = Mix(c, p.y < 6 ? wetRock : rock, steep);
  c = Mix(c, sand, Ramp(3.2f, 1.4f, p.y) * (1 - steep));
  const float shade = 0.9f + 0.2f * variation;
  return {c.r * shade, c.g * shade, c.b * shade, 1};
}

float Variation(const Vector2& origin, const Vector3& p) {
  const double x = origin.x + p.x, z = origin.y + p.z;
  const double broad = std::sin(x / 97.0 * 1.7 + std::sin(z / 89.0 * 0.9)) + std::sin(z / 89.0 * 1.3 + std::sin(x / 97.0 * 1.1));
  const double fine = std::sin(x / 23.0 + std::sin(z / 31.0) * 2.0) * std::sin(z / 19.0 + std::sin(x / 27.0) * 2.0);
  return float(std::clamp(0.5 + 0.2 * broad + 0.25 * fine, 0.0, 1.0));
}

void Colour(engine::Mesh& mesh, const Vector2& origin) {
  mesh.colors.resize(mesh.positions.size());
  for (size_t i = 0; i < mesh.positions.size(); ++i)
    mesh.colors[i] = LandColor(mesh.positions[i], mesh.normals[i], Variation(origin, mesh.positions[i]));
}

// A vertical band below each coastline, seen from both sides, so no gap shows where the waves dip.
void AddSkirt(engine::Mesh& mesh, const TerrainTile& tile) {
  static const Color wet{0.38f, 0.35f, 0.30f};
  for (const auto& wall : tile.walls) {
    for (size_t i = 0; i + 1 < wall.size(); ++i) {
      // Each segment gets four vertices of its own: top and bottom of its first point, then of its
      // second.
      const auto base = uint32_t(mesh.positions.size());
      for (const Vector2& p : {wall[i], wall[i + 1]}) {
        mesh.positions.emplace_back(p.x, 0.f, p.y);
        mesh.positions.emplace_back(p.x, -TerrainMeshBuilder::kSkirtDepth, p.y);
      }
      const Vector2 along = wall[i + 1] - wall[i];
      // Land lies on the left of a wall, so the normal turns right: a segment running north (0, 1)
      // gives (1, 0, 0), east. A segment of no length cannot be normalized and gets an upward
      // normal.
      const Vector3 seaward = glm::length(along) > 0 ? glm::normalize(Vector3(along.y, 0, -along.x)) : Vector3(0, 1, 0);
      for (int k = 0; k < 4; ++k) {
        mesh.normals.push_back(seaward);
        mesh.colors.push_back(wet);
      }
      // The last two triangles repeat the first two with opposite winding, which shows the band
      // from behind.
      mesh.indices.insert(mesh.indices.end(),
                          {base, base + 2, base + 1, base + 1, base + 2, base + 3, base, base + 1, base + 2, base + 1, base + 3, base + 2});
    }
  }
}

}  // namespace

std::shared_ptr<engine::Mesh> TerrainMeshBuilder::BuildMesh(const TerrainTile& tile, const TerrainHeight& height,
                                                           int levels) {
  auto mesh = std::make_shared<engine::Mesh>();
  // Points at exactly 0 keep their height, because Split knows coast edges by that exact value.
  // The minimum height keeps the raised points from being mistaken for coast.
  mesh->positions = tile.vertices;
  // The stored corners only sketch the land: every inland point takes the finer field's height.
  for (Vector3& p : mesh->positions)
    if (p.y != 0) p.y = std::max(kMinLandHeight, height.HeightAt(tile.origin.x + p.x, tile.origin.y + p.z));
  mesh->indices = tile.triangles;
  // Each level makes four times the triangles, so 100 become 1600 after two. Coast midpoints left
  // at 0 are the ends of the next level's coast edges.
  for (int level = 0; level < levels; ++level) Split(*mesh, height, tile);
  mesh->RecalculateNormals();
  Colour(*mesh, tile.origin);
  AddSkirt(*mesh, tile);
  mesh->RecalculateBounds();
  return mesh;
}

void TerrainMeshBuilder::BuildCollider(const engine::Mesh& mesh, const TerrainTile& tile,
                                       std::vector<Vector3>& vertices, std::vector<int>& triangles) {
  // Both outputs are overwritten, and the land's vertices keep their numbers because the walls are
  // added behind them.
  vertices = mesh.positions;
  triangles.assign(mesh.indices.begin(), mesh.indices.end());
  for (const auto& wall : tile.walls) {
    for (size_t i = 0; i + 1 < wall.size(); ++i) {
      const int base = int(vertices.size());
      for (const Vector2& p : {wall[i], wall[i + 1]}) {
        vertices.emplace_back(p.x, kWallHeight, p.y);
        vertices.emplace_back(p.x, -kSkirtDepth, p.y);
      }
      triangles.insert(triangles.end(), {base, base + 2, base + 1, base + 1, base + 2, base + 3});
    }
  }
}
