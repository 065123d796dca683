/*
 * Builds the Bullet sphere for a collider and passes its radius to the field visitor after the
 * base collider's own fields.
 */
#include "engine/physics/SphereCollider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldVisitor.h"

namespace engine {

REGISTER_COMPONENT(SphereCollider);

void SphereCollider::Fields(FieldVisitor& v) {
  Collider::Fields(v);
  v.Field("radius", radius_);
}

std::unique_ptr<btCollisionShape> SphereCollider::CreateShape(const Vector3& scale) {
  // Absolute values keep a mirrored scale usable: radius 0.5 at scale (-2, 1, 1) gives 1.
  const Vector3 s = glm::abs(scale);
  return std::make_unique<btSphereShape>(std::abs(radius_) * std::max({s.x, s.y, s.z}));
}

}  // namespace engine
