#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

// Static triangle geometry (land, piers): triangles from a named mesh or from
// vertex and index lists given inline. It never moves with a Rigidbody; bad data
// (indices out of range, a count not a multiple of three) is logged and the collider
// stays empty.
class MeshCollider final : public Collider {
 public:
  // Where named meshes come from (the renderer's mesh library registers itself);
  // returns false when it has no mesh of that name.
  using MeshSource = std::function<bool(const std::string& name, std::vector<Vector3>& vertices,
                                        std::vector<int>& triangles)>;
  static void SetMeshSource(MeshSource source);

  const std::string& mesh() const { return mesh_; }
  void SetMesh(std::string name);
  void SetTriangles(std::vector<Vector3> vertices, std::vector<int> triangles);
  void Fields(FieldVisitor& v) override;

 protected:
  std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) override;
  bool CanMove() const override { return false; }

 private:
  bool ResolveMesh();
  bool Validate() const;
  void Fail(const std::string& why) const;

  std::string mesh_;
  std::vector<Vector3> vertices_;
  std::vector<int> triangles_;
};

}  // namespace engine
