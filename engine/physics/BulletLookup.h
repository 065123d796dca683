#pragma once
// Finding our colliders behind Bullet's objects; for the physics sources only. Every
// leaf shape carries its Collider as user pointer; a body's compound carries none.
#include <btBulletCollisionCommon.h>

namespace engine {

class Collider;

inline Collider* ColliderOfShape(const btCollisionShape* shape) {
  return shape ? static_cast<Collider*>(shape->getUserPointer()) : nullptr;
}

// childIndex picks the part of a compound body.
inline Collider* ColliderOf(const btCollisionObject* object, int childIndex) {
  const btCollisionShape* shape = object->getCollisionShape();
  if (!shape->isCompound()) return ColliderOfShape(shape);
  const auto* compound = static_cast<const btCompoundShape*>(shape);
  if (compound->getNumChildShapes() == 0) return nullptr;
  if (childIndex < 0 || childIndex >= compound->getNumChildShapes()) childIndex = 0;
  return ColliderOfShape(compound->getChildShape(childIndex));
}

// A wrapper inside a narrow-phase query carries the leaf shape it is testing, except
// for a triangle of a mesh, whose collider sits on the object's own shape.
inline Collider* ColliderOf(const btCollisionObjectWrapper* wrapper) {
  if (Collider* c = ColliderOfShape(wrapper->getCollisionShape())) return c;
  return ColliderOfShape(wrapper->getCollisionObject()->getCollisionShape());
}

}  // namespace engine
