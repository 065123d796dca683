#include "engine/render/BuiltinMeshes.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/MeshGenerators.h"

namespace engine {
namespace {

constexpr float kTwoPi = 6.2831853f;

struct Corner {
  Vector3 position;
  Vector3 normal;
};

// A patch of (columns+1) x (rows+1) vertices; column grows to the right and row
// upwards as seen from outside, which makes the triangles clockwise from there, the
// front face of the left-handed axes.
template <class At>
void AddPatch(Mesh& mesh, int columns, int rows, At at) {
  const auto base = uint32_t(mesh.positions.size());
  for (int row = 0; row <= rows; ++row)
    for (int column = 0; column <= columns; ++column) {
      const float u = float(column) / float(columns), v = float(row) / float(rows);
      const Corner c = at(u, v);
      mesh.positions.push_back(c.position);
      mesh.normals.push_back(c.normal);
      mesh.uvs.push_back({u, v});
    }
  const auto stride = uint32_t(columns + 1);
  for (int row = 0; row < rows; ++row)
    for (int column = 0; column < columns; ++column) {
      const uint32_t bl = base + uint32_t(row) * stride + uint32_t(column), tl = bl + stride;
      mesh.indices.insert(mesh.indices.end(), {bl, tl, tl + 1, bl, tl + 1, bl + 1});
    }
}

// One flat face with its outward normal and its up direction as seen from outside.
void AddFace(Mesh& mesh, const Vector3& center, const Vector3& normal, const Vector3& up, const Vector2& size) {
  const Vector3 right = glm::cross(normal, up);
  AddPatch(mesh, 1, 1, [&](float u, float v) {
    return Corner{center + right * ((u - 0.5f) * size.x) + up * ((v - 0.5f) * size.y), normal};
  });
}

std::shared_ptr<Mesh> Box(const MeshGenerators::Params& p) {
  const Vector3 s(p.Float("x", 1), p.Float("y", 1), p.Float("z", 1));
  const Vector3 h = s * 0.5f;
  auto mesh = std::make_shared<Mesh>();
  AddFace(*mesh, {0, 0, -h.z}, -Axis::Forward, Axis::Up, {s.x, s.y});
  AddFace(*mesh, {0, 0, h.z}, Axis::Forward, Axis::Up, {s.x, s.y});
  AddFace(*mesh, {h.x, 0, 0}, Axis::Right, Axis::Up, {s.z, s.y});
  AddFace(*mesh, {-h.x, 0, 0}, -Axis::Right, Axis::Up, {s.z, s.y});
  AddFace(*mesh, {0, h.y, 0}, Axis::Up, Axis::Forward, {s.x, s.z});
  AddFace(*mesh, {0, -h.y, 0}, -Axis::Up, -Axis::Forward, {s.x, s.z});
  return mesh;
}

std::shared_ptr<Mesh> Plane(const MeshGenerators::Params& p) {
  const float size = p.Float("size", 10);
  const float x = p.Float("x", size), z = p.Float("z", size);
  const int segments = p.Int("segments", 1, 1, 1000);
  auto mesh = std::make_shared<Mesh>();
  AddPatch(*mesh, segments, segments, [&](float u, float v) {
    return Corner{{(u - 0.5f) * x, 0, (v - 0.5f) * z}, Axis::Up};
  });
  return mesh;
}

// Where the grid lines of a sea fall along one axis: every `cell` metres across the
// middle (a whole number of cells each side), then widening towards the edge, where the
// waves have flattened out and only the colour of the water is left to draw.
std::vector<float> SeaLines(float half, float detail, float cell, int outer) {
  const int inner = std::max(1, int(std::round(detail / cell)));
  detail = float(inner) * cell;
  std::vector<float> lines;
  const float reach = half - detail;
  // (k / outer)^power grows from one cell at the first step to the whole reach.
  const float power = reach > cell ? std::log(cell / reach) / std::log(1.0f / float(outer)) : 1.0f;
  for (int k = outer; k >= 1 && reach > 0; --k) lines.push_back(-detail - reach * std::pow(float(k) / float(outer), power));
  for (int k = -inner; k <= inner; ++k) lines.push_back(float(k) * cell);
  for (int k = 1; k <= outer && reach > 0; ++k) lines.push_back(detail + reach * std::pow(float(k) / float(outer), power));
  return lines;
}

std::shared_ptr<Mesh> Sea(const MeshGenerators::Params& p) {
  const float half = std::max(1.0f, p.Float("size", 2400)) * 0.5f;
  const float cell = std::max(0.5f, p.Float("cell", 10));
  const float detail = std::clamp(p.Float("detail", 400), cell, half);
  const std::vector<float> lines = SeaLines(half, detail, cell, p.Int("outer", 12, 1, 256));
  const int cells = int(lines.size()) - 1;
  auto mesh = std::make_shared<Mesh>();
  auto line = [&](float t) { return lines[size_t(std::lround(t * float(cells)))]; };
  AddPatch(*mesh, cells, cells, [&](float u, float v) { return Corner{{line(u), 0, line(v)}, Axis::Up}; });
  return mesh;
}

Vector3 Around(float turn) { return {std::sin(turn * kTwoPi), 0, std::cos(turn * kTwoPi)}; }

// A closed disc fan at height y, facing up or down.
void AddCap(Mesh& mesh, float radius, float y, int segments, bool up) {
  const auto center = uint32_t(mesh.positions.size());
  const Vector3 normal = up ? Axis::Up : -Axis::Up;
  mesh.positions.push_back({0, y, 0});
  mesh.normals.push_back(normal);
  mesh.uvs.push_back({0.5f, 0.5f});
  for (int i = 0; i <= segments; ++i) {
    const Vector3 d = Around(float(i) / float(segments));
    mesh.positions.push_back(d * radius + Vector3(0, y, 0));
    mesh.normals.push_back(normal);
    mesh.uvs.push_back({0.5f + d.x * 0.5f, 0.5f + d.z * 0.5f});
  }
  for (uint32_t i = 1; i <= uint32_t(segments); ++i) {
    if (up)
      mesh.indices.insert(mesh.indices.end(), {center, center + i, center + i + 1});
    else
      mesh.indices.insert(mesh.indices.end(), {center, center + i + 1, center + i});
  }
}

std::shared_ptr<Mesh> Cylinder(const MeshGenerators::Params& p) {
  const float radius = p.Float("radius", 0.5f), height = p.Float("height", 1);
  const int segments = p.Int("segments", 24, 3, 256);
  auto mesh = std::make_shared<Mesh>();
  // Going right as seen from outside turns the other way round the axis.
  AddPatch(*mesh, segments, 1, [&](float u, float v) {
    const Vector3 d = Around(-u);
    return Corner{d * radius + Vector3(0, (v - 0.5f) * height, 0), d};
  });
  AddCap(*mesh, radius, height * 0.5f, segments, true);
  AddCap(*mesh, radius, -height * 0.5f, segments, false);
  return mesh;
}

std::shared_ptr<Mesh> Sphere(const MeshGenerators::Params& p) {
  const float radius = p.Float("radius", 0.5f);
  const int segments = p.Int("segments", 24, 4, 256);
  auto mesh = std::make_shared<Mesh>();
  AddPatch(*mesh, segments, segments / 2, [&](float u, float v) {
    const float latitude = (v - 0.5f) * kTwoPi * 0.5f;
    const Vector3 d = Around(-u) * std::cos(latitude) + Vector3(0, std::sin(latitude), 0);
    return Corner{d * radius, d};
  });
  return mesh;
}

}  // namespace

void RegisterBuiltinMeshes() {
  MeshGenerators::Register("box", Box);
  MeshGenerators::Register("plane", Plane);
  MeshGenerators::Register("sea", Sea);
  MeshGenerators::Register("cylinder", Cylinder);
  MeshGenerators::Register("sphere", Sphere);
}

}  // namespace engine
