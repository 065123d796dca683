/*
 * Describes a box by its size and builds the matching Bullet shape.
 */
#include "engine/physics/BoxCollider.h"

#include <btBulletCollisionCommon.h>

#include "engine/physics/BulletConvert.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldVisitor.h"

namespace engine {

REGISTER_COMPONENT(BoxCollider);

void BoxCollider::Fields(FieldVisitor& v) {
  Collider::Fields(v);
  v.Field("size", size_);
}

std::unique_ptr<btCollisionShape> BoxCollider::CreateShape(const Vector3& scale) {
  // btBoxShape takes half extents, and abs keeps a mirrored scale from making them negative: size
  // 2 at scale -3 gives 3.
  return std::make_unique<btBoxShape>(ToBt(glm::abs(size_ * scale) * 0.5f));
}

}  // namespace engine
