/*
 * Builds a Bullet triangle shape from a named mesh or from inline lists. CreateShape resolves the
 * name through one process-wide source, checks the indices, then copies the triangles into storage
 * that the shape owns. A failure in either of the first two steps is logged and gives a null
 * shape. Later edits to the lists therefore reach Bullet only through a new shape.
 */
#include "engine/physics/MeshCollider.h"

#include <btBulletCollisionCommon.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldVisitor.h"

namespace engine {

REGISTER_COMPONENT(MeshCollider);

namespace {

MeshCollider::MeshSource& Source() {
  static MeshCollider::MeshSource source;
  return source;
}

// Bullet reads the triangles in place, so they live as long as the shape.
struct TriangleData {
  std::vector<btScalar> vertices;
  std::vector<int> indices;
  btTriangleIndexVertexArray array;

  // The scale is baked into the copied points, so another scale needs another shape. The two lists
  // must not be resized after this constructor, because the array keeps raw pointers into them.
  TriangleData(const std::vector<Vector3>& points, const std::vector<int>& triangles, const Vector3& scale)
      : indices(triangles) {
    for (const Vector3& p : points)
      for (int axis = 0; axis < 3; ++axis) vertices.push_back(p[axis] * scale[axis]);
    btIndexedMesh part;
    part.m_numTriangles = int(indices.size() / 3);
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(indices.data());
    part.m_triangleIndexStride = 3 * sizeof(int);
    part.m_numVertices = int(points.size());
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(vertices.data());
    part.m_vertexStride = 3 * sizeof(btScalar);
    array.addIndexedMesh(part, PHY_INTEGER);
  }
};

struct TriangleDataHolder {
  std::unique_ptr<TriangleData> data;
};

// The holder is the first base so that the triangles exist before the Bullet base builds its tree
// from them, and are freed only after it is gone.
class OwnedTriangleMeshShape : private TriangleDataHolder, public btBvhTriangleMeshShape {
 public:
  explicit OwnedTriangleMeshShape(std::unique_ptr<TriangleData> d)
      : TriangleDataHolder{std::move(d)}, btBvhTriangleMeshShape(&data->array, true) {}
};

}  // namespace

void MeshCollider::SetMeshSource(MeshSource source) { Source() = std::move(source); }

void MeshCollider::SetMesh(std::string name) {
  mesh_ = std::move(name);
  ShapeChanged();
}

void MeshCollider::SetTriangles(std::vector<Vector3> vertices, std::vector<int> triangles) {
  // With a name left in place, ResolveMesh would overwrite the inline lists.
  mesh_.clear();
  vertices_ = std::move(vertices);
  triangles_ = std::move(triangles);
  ShapeChanged();
}

void MeshCollider::Fields(FieldVisitor& v) {
  Collider::Fields(v);
  v.Field("mesh", mesh_);
  v.Field("vertices", vertices_);
  v.Field("triangles", triangles_);
}

void MeshCollider::Fail(const std::string& why) const {
  Log::Error("MeshCollider on '" + gameObject()->name() + "': " + why + "; it collides with nothing.");
}

bool MeshCollider::ResolveMesh() {
  if (mesh_.empty()) return true;
  vertices_.clear();
  triangles_.clear();
  if (Source() && Source()(mesh_, vertices_, triangles_)) return true;
  Fail("no mesh named '" + mesh_ + "'");
  return false;
}

bool MeshCollider::Validate() const {
  if (triangles_.empty() || triangles_.size() % 3 != 0) {
    Fail(std::to_string(triangles_.size()) + " triangle indices, not a positive multiple of 3");
    return false;
  }
  for (size_t i = 0; i < triangles_.size(); ++i) {
    // With 4 vertices, index 3 passes and index 4 fails; Bullet would read past the vertex list
    // for it.
    if (triangles_[i] < 0 || size_t(triangles_[i]) >= vertices_.size()) {
      Fail("triangle index " + std::to_string(i) + " is " + std::to_string(triangles_[i]) + ", outside the " +
           std::to_string(vertices_.size()) + " vertices");
      return false;
    }
  }
  return true;
}

std::unique_ptr<btCollisionShape> MeshCollider::CreateShape(const Vector3& scale) {
  if (!ResolveMesh() || !Validate()) return nullptr;
  return std::make_unique<OwnedTriangleMeshShape>(std::make_unique<TriangleData>(vertices_, triangles_, scale));
}

}  // namespace engine
