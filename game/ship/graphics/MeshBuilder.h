#pragma once
#include <array>
#include <memory>

#include "engine/render/Mesh.h"

// Collects flat-shaded solids for one submesh of a ship. Every face is given with a
// point inside the solid so the winding comes out front-facing from outside,
// whatever order the corners were listed in.
class MeshBuilder {
 public:
  using Vector3 = engine::Vector3;
  // Corners of a six-sided block: bottom four then top four, each ring in the same turn.
  using Block = std::array<Vector3, 8>;

  engine::Color color = engine::Color::White();

  void Triangle(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& inside);
  void Quad(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d, const Vector3& inside);
  void Solid(const Block& corners, bool withBottom = true);
  // An upright box around `center`.
  void Box(const Vector3& center, const Vector3& size, bool withBottom = true);
  // A box whose top is shifted by `lean` (raked funnels and masts) and scaled by `topScale`.
  void Leaning(const Vector3& baseCenter, const Vector3& size, const Vector3& lean, float topScale = 1);
  // A round bar between two points (pipes, masts, crane jibs) with closed ends.
  void Bar(const Vector3& from, const Vector3& to, float radius, int sides = 6);

  int triangleCount() const { return int(mesh_.indices.size() / 3); }
  engine::Mesh& mesh() { return mesh_; }

 private:
  uint32_t Vertex(const Vector3& position);
  engine::Mesh mesh_;
};
