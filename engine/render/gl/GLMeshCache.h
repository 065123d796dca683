#pragma once
#include "engine/render/gl/GLApi.h"

#include <memory>
#include <unordered_map>

#include "engine/render/Mesh.h"

namespace engine {

// Vertex arrays for meshes: uploaded once per mesh (again when its revision changes)
// and freed once nobody holds the mesh.
class GLMeshCache {
 public:
  GLMeshCache() = default;
  ~GLMeshCache();
  GLMeshCache(const GLMeshCache&) = delete;
  GLMeshCache& operator=(const GLMeshCache&) = delete;

  // Binds the mesh's vertex array; false (logged once per mesh) when it can't be drawn.
  bool Bind(const std::shared_ptr<const Mesh>& mesh);
  void EvictUnused();

 private:
  struct Entry {
    std::weak_ptr<const Mesh> mesh;
    uint32_t revision = 0;
    GLuint vao = 0, vertices = 0, indices = 0;
    bool drawable = false;
  };
  static void Upload(Entry& entry, const Mesh& mesh);
  static void Free(const Entry& entry);

  std::unordered_map<const Mesh*, Entry> entries_;
};

}  // namespace engine
