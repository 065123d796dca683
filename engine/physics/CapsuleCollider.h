#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A capsule around `center`: `height` is the full length including both caps, along
// the local axis `direction` (0 = X, 1 = Y, 2 = Z).
class CapsuleCollider final : public Collider {
 public:
  float radius() const { return radius_; }
  void SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
  }
  float height() const { return height_; }
  void SetHeight(float height) {
    height_ = height;
    ShapeChanged();
  }
  int direction() const { return direction_; }
  void SetDirection(int axis) {
    direction_ = axis;
    ShapeChanged();
  }
  void Fields(FieldVisitor& v) override;

 protected:
  std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) override;

 private:
  float radius_ = 0.5f;
  float height_ = 2;
  int direction_ = 1;
};

}  // namespace engine
