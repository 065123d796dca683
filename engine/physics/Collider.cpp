/*
 * Registers a collider with the physics world while it is enabled, and searches the hierarchy for
 * the body it belongs to and the components that hear its callbacks.
 */
#include "engine/physics/Collider.h"

#include <btBulletCollisionCommon.h>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/FieldVisitor.h"

namespace engine {

Collider::Collider() = default;

Collider::~Collider() {
  if (registered_) PhysicsWorld::Get().Remove(this);
}

void Collider::OnEnable() { PhysicsWorld::Get().Add(this); }

void Collider::OnDisable() { PhysicsWorld::Get().Remove(this); }

void Collider::Fields(FieldVisitor& v) {
  v.Field("isTrigger", isTrigger_);
  v.Field("center", center_);
}

Rigidbody* Collider::attachedRigidbody() const {
  // The search starts at the collider's own object, and a body that is not registered is passed
  // over in favour of one higher up.
  for (GameObject* o = gameObject(); o; o = o->parentObject())
    if (auto* body = o->GetComponent<Rigidbody>(); body && body->registered_) return body;
  return nullptr;
}

std::vector<Ref<Component>> Collider::Listeners() const {
  std::vector<Ref<Component>> out;
  for (const auto& c : gameObject()->components()) out.emplace_back(c.get());
  // A body on the same object is skipped, since its components are already listed and would be
  // called twice.
  if (Rigidbody* body = attachedRigidbody(); body && body->gameObject() != gameObject())
    for (const auto& c : body->gameObject()->components()) out.emplace_back(c.get());
  return out;
}

Vector3 Collider::WorldCenter() const { return transform()->TransformPoint(center_); }

}  // namespace engine
