#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A sphere around `center`; a non-uniform scale uses its largest axis.
class SphereCollider final : public Collider {
 public:
  float radius() const { return radius_; }
  void SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
  }
  void Fields(FieldVisitor& v) override;

 protected:
  std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) override;

 private:
  float radius_ = 0.5f;
};

}  // namespace engine
