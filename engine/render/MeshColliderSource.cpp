// Named mesh colliders use the same generated meshes the renderer draws.
#include "engine/physics/MeshCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshGenerators.h"

namespace engine {
namespace {

[[maybe_unused]] const bool installed = [] {
  MeshCollider::SetMeshSource(
      [](const std::string& name, std::vector<Vector3>& vertices, std::vector<int>& triangles) {
        std::shared_ptr<const Mesh> mesh = MeshGenerators::Get(name);
        if (!mesh) return false;
        vertices = mesh->positions;
        triangles.assign(mesh->indices.begin(), mesh->indices.end());
        return true;
      });
  return true;
}();

}  // namespace
}  // namespace engine
