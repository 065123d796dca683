/*
 * Keeps a GL copy of each mesh, keyed by address and held through a weak pointer, so the cache
 * never keeps a mesh alive. Bind uploads when the entry is new, expired or at another revision,
 * then binds its vertex array; EvictUnused frees the entries whose mesh is gone.
 */
#include "engine/render/gl/GLMeshCache.h"

#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kFloatsPerVertex = 12;  // position 3, normal 3, uv 2, colour 4

// Missing arrays get defaults: normals point up, uvs are 0, colours white. An array that isn't
// empty needs an element for every position.
std::vector<float> Interleave(const Mesh& mesh) {
  std::vector<float> out;
  out.reserve(mesh.positions.size() * kFloatsPerVertex);
  for (size_t i = 0; i < mesh.positions.size(); ++i) {
    const Vector3& p = mesh.positions[i];
    const Vector3 n = mesh.normals.empty() ? Axis::Up : mesh.normals[i];
    const Vector2 uv = mesh.uvs.empty() ? Vector2(0) : mesh.uvs[i];
    const Color c = mesh.colors.empty() ? Color::White() : mesh.colors[i];
    out.insert(out.end(), {p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y, c.r, c.g, c.b, c.a});
  }
  return out;
}

// Offsets are in floats: uv at 6 starts at byte 24 of each 48-byte vertex.
void Attribute(GLuint index, int size, int offset) {
  glEnableVertexAttribArray(index);
  glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, kFloatsPerVertex * sizeof(float),
                        reinterpret_cast<void*>(size_t(offset) * sizeof(float)));
}

}  // namespace

GLMeshCache::~GLMeshCache() {
  for (auto& [mesh, entry] : entries_) Free(entry);
}

// Entries that were never drawable hold zeros, which GL ignores.
void GLMeshCache::Free(const Entry& entry) {
  glDeleteBuffers(1, &entry.indices);
  glDeleteBuffers(1, &entry.vertices);
  glDeleteVertexArrays(1, &entry.vao);
}

void GLMeshCache::Upload(Entry& entry, const Mesh& mesh) {
  std::string reason;
  entry.drawable = mesh.Valid(&reason);
  if (!entry.drawable) {
    Log::Error("A mesh of " + std::to_string(mesh.positions.size()) + " vertices can't be drawn: " + reason);
    return;
  }
  // Made once and kept across uploads; the vertex array remembers the index buffer, so the upload
  // below binds only the vertex buffer.
  if (!entry.vao) {
    glGenVertexArrays(1, &entry.vao);
    glGenBuffers(1, &entry.vertices);
    glGenBuffers(1, &entry.indices);
    glBindVertexArray(entry.vao);
    glBindBuffer(GL_ARRAY_BUFFER, entry.vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, entry.indices);
    Attribute(0, 3, 0);
    Attribute(1, 3, 3);
    Attribute(2, 2, 6);
    Attribute(3, 4, 8);
  }
  glBindVertexArray(entry.vao);
  const std::vector<float> vertices = Interleave(mesh);
  // A mesh changed in place is likely to change again (particles, lines): stream it.
  const GLenum usage = entry.revision == 0 ? GL_STATIC_DRAW : GL_DYNAMIC_DRAW;
  glBindBuffer(GL_ARRAY_BUFFER, entry.vertices);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(float)), vertices.data(), usage);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(mesh.indices.size() * sizeof(uint32_t)), mesh.indices.data(),
               usage);
}

bool GLMeshCache::Bind(const std::shared_ptr<const Mesh>& mesh) {
  if (!mesh) return false;
  auto [it, isNew] = entries_.try_emplace(mesh.get());
  Entry& entry = it->second;
  // An expired entry at this address belonged to a mesh since freed.
  if (isNew || entry.mesh.expired() || entry.revision != mesh->revision) {
    entry.mesh = mesh;
    Upload(entry, *mesh);
    // Set after Upload, which reads the previous revision to choose the usage. It's set for
    // undrawable meshes too, so the error isn't logged again until the revision changes.
    entry.revision = mesh->revision;
  }
  if (!entry.drawable) return false;
  glBindVertexArray(entry.vao);
  return true;
}

void GLMeshCache::EvictUnused() {
  // Freeing inside the predicate is sound because erase_if tests each entry once and removes it
  // when true is returned.
  std::erase_if(entries_, [](const auto& item) {
    if (!item.second.mesh.expired()) return false;
    Free(item.second);
    return true;
  });
}

}  // namespace engine
