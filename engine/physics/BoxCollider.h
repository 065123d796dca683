#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A box of `size` (local units) around `center`.
class BoxCollider final : public Collider {
 public:
  const Vector3& size() const { return size_; }
  void SetSize(const Vector3& size) {
    size_ = size;
    ShapeChanged();
  }
  void Fields(FieldVisitor& v) override;

 protected:
  std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) override;

 private:
  Vector3 size_{1, 1, 1};
};

}  // namespace engine
