/*
 * Reduces every shape to triangles that own their three vertices, so each face keeps a flat normal
 * and the colour current when it was added. Solids pass a point inside themselves down to
 * Triangle, which alone decides the winding. That test relies on convex shapes, where the interior
 * point lies behind every face.
 */
#include "game/ship/graphics/MeshBuilder.h"

#include <cmath>

using engine::Vector3;

uint32_t MeshBuilder::Vertex(const Vector3& position) {
  mesh_.positions.push_back(position);
  mesh_.colors.push_back(color);
  // Texture coordinates are the side-on position, z across and y up, so they run on unbroken from
  // face to face.
  mesh_.uvs.push_back({position.z, position.y});
  return uint32_t(mesh_.positions.size() - 1);
}

void MeshBuilder::Triangle(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& inside) {
  const Vector3 n = glm::cross(b - a, c - a);
  // Returning before any Vertex call keeps positions, colours, uvs and normals equal in length.
  if (glm::dot(n, n) < 1e-12f) return;  // degenerate: a tapered end meeting in a point
  // Front faces turn clockwise seen from outside: their winding normal points away from the inside.
  const bool flip = glm::dot(n, (a + b + c) / 3.0f - inside) < 0;
  const Vector3 normal = glm::normalize(flip ? -n : n);
  const uint32_t ia = Vertex(a), ib = Vertex(flip ? c : b), ic = Vertex(flip ? b : c);
  for (int i = 0; i < 3; ++i) mesh_.normals.push_back(normal);
  mesh_.indices.insert(mesh_.indices.end(), {ia, ib, ic});
}

// The corners must follow the outline in order, since the split runs along a to c; four corners
// out of plane give two facets.
void MeshBuilder::Quad(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d,
                       const Vector3& inside) {
  Triangle(a, b, c, inside);
  Triangle(a, c, d, inside);
}

void MeshBuilder::Solid(const Block& k, bool withBottom) {
  Vector3 inside(0);
  for (const Vector3& p : k) inside += p / 8.0f;
  if (withBottom) Quad(k[0], k[1], k[2], k[3], inside);
  Quad(k[4], k[5], k[6], k[7], inside);
  for (int i = 0; i < 4; ++i) {
    const int j = (i + 1) % 4;
    Quad(k[size_t(i)], k[size_t(j)], k[size_t(j + 4)], k[size_t(i + 4)], inside);
  }
}

void MeshBuilder::Box(const Vector3& center, const Vector3& size, bool withBottom) {
  const Vector3 h = size * 0.5f;
  Block k;
  for (int i = 0; i < 8; ++i) {
    // Rings go (-x, -z), (+x, -z), (+x, +z), (-x, +z), the perimeter order Solid needs to pair
    // neighbouring corners.
    const int ring = i % 4;
    const float x = (ring == 1 || ring == 2) ? h.x : -h.x, z = ring >= 2 ? h.z : -h.z;
    k[size_t(i)] = center + Vector3(x, i < 4 ? -h.y : h.y, z);
  }
  Solid(k, withBottom);
}

void MeshBuilder::Leaning(const Vector3& baseCenter, const Vector3& size, const Vector3& lean, float topScale) {
  const Vector3 h = size * 0.5f;
  Block k;
  for (int i = 0; i < 8; ++i) {
    const int ring = i % 4;
    const float x = (ring == 1 || ring == 2) ? h.x : -h.x, z = ring >= 2 ? h.z : -h.z;
    k[size_t(i)] = i < 4 ? baseCenter + Vector3(x, 0, z)
                         : baseCenter + lean + Vector3(x * topScale, size.y, z * topScale);
  }
  Solid(k, false);
}

void MeshBuilder::Bar(const Vector3& from, const Vector3& to, float radius, int sides) {
  const Vector3 axis = to - from;
  if (glm::dot(axis, axis) < 1e-12f) return;
  const Vector3 along = glm::normalize(axis);
  // The helper axis must not be parallel to the bar or the cross product would vanish, so steep
  // bars use Right instead of Up.
  const Vector3 other = std::abs(along.y) < 0.9f ? engine::Axis::Up : engine::Axis::Right;
  const Vector3 u = glm::normalize(glm::cross(along, other)), v = glm::cross(along, u);
  const Vector3 inside = (from + to) * 0.5f;
  // Each side costs four triangles, two for the wall and one for each cap, so a six-sided bar
  // takes 24.
  for (int i = 0; i < sides; ++i) {
    const float a0 = 6.2831853f * float(i) / float(sides), a1 = 6.2831853f * float(i + 1) / float(sides);
    const Vector3 r0 = (u * std::cos(a0) + v * std::sin(a0)) * radius, r1 = (u * std::cos(a1) + v * std::sin(a1)) * radius;
    Quad(from + r0, from + r1, to + r1, to + r0, inside);
    Triangle(from, from + r0, from + r1, inside);
    Triangle(to, to + r0, to + r1, inside);
  }
}
