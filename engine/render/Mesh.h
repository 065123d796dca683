#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Bounds.h"

namespace engine {

// Triangles for the 3-D stage. Every vertex list is either empty or as long as
// positions (missing normals point up, missing uvs are 0, missing colours white).
// A submesh is a range of indices drawn with one material of the renderer.
// The renderer uploads a mesh once; bump revision after changing it in place.
class Mesh {
 public:
  struct Submesh {
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
  };

  std::vector<Vector3> positions;
  std::vector<Vector3> normals;
  std::vector<Vector2> uvs;
  std::vector<Color> colors;
  std::vector<uint32_t> indices;
  std::vector<Submesh> submeshes;  // empty: all indices form one submesh
  uint32_t revision = 0;

  const Bounds& bounds() const { return bounds_; }
  void RecalculateBounds();
  // Smooth normals from the triangles (each vertex averages the faces it touches).
  void RecalculateNormals();
  int submeshCount() const { return submeshes.empty() ? 1 : int(submeshes.size()); }
  Submesh submesh(int index) const;
  // False (with the reason) when an index points past the vertices, a list has the
  // wrong length or a submesh runs past the indices: such a mesh is never drawn.
  bool Valid(std::string* reason = nullptr) const;
  void Clear();

  // Appends another mesh's triangles (as one more submesh when `asSubmesh`).
  void Append(const Mesh& other, bool asSubmesh = false);

 private:
  Bounds bounds_;
};

}  // namespace engine
