/*
 * Turns radius, height and axis, under the world scale, into one of Bullet's three axis-specific
 * capsule shapes.
 */
#include "engine/physics/CapsuleCollider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldVisitor.h"

namespace engine {

REGISTER_COMPONENT(CapsuleCollider);

void CapsuleCollider::Fields(FieldVisitor& v) {
  Collider::Fields(v);
  v.Field("radius", radius_);
  v.Field("height", height_);
  v.Field("direction", direction_);
}

std::unique_ptr<btCollisionShape> CapsuleCollider::CreateShape(const Vector3& scale) {
  if (direction_ < 0 || direction_ > 2) {
    Log::Error("CapsuleCollider on '" + gameObject()->name() + "': direction " + std::to_string(direction_) +
               " is not 0 (X), 1 (Y) or 2 (Z); using Y.");
    // Written back to the field, so a rebuild with the same bad value does not log again.
    direction_ = 1;
  }
  const Vector3 s = glm::abs(scale);
  const int a = direction_, b = (a + 1) % 3, c = (a + 2) % 3;
  // The cross-section has to stay round, so the larger of the two sideways scales wins. Along Y,
  // radius 0.5 and height 2 at scale (1, 3, 2) give radius 1 and a straight part of 6 - 2 = 4.
  const float radius = std::abs(radius_) * std::max(s[b], s[c]);
  // Bullet measures the straight part only; a capsule shorter than its caps is a sphere.
  const float straight = std::max(0.f, std::abs(height_) * s[a] - 2 * radius);
  if (a == 0) return std::make_unique<btCapsuleShapeX>(radius, straight);
  if (a == 2) return std::make_unique<btCapsuleShapeZ>(radius, straight);
  return std::make_unique<btCapsuleShape>(radius, straight);
}

}  // namespace engine
