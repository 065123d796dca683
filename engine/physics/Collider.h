#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

class btCollisionObject;
class btCollisionShape;

namespace engine {

class Rigidbody;

// A shape in the physics world, on the layer of its own object. A solid collider
// under a Rigidbody moves with it (several make one compound body); one without a
// body is static geometry. A trigger never blocks anything: it reports colliders
// entering and leaving it (OnTriggerEnter / OnTriggerExit, to the components of both
// objects and of their bodies) when at least one side has a body. A collider that is
// destroyed, disabled, deactivated or moved to a layer the volume ignores leaves it.
class Collider : public Component {
 public:
  Collider();
  ~Collider() override;

  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool trigger) { isTrigger_ = trigger; }
  // In the object's local space.
  const Vector3& center() const { return center_; }
  void SetCenter(const Vector3& local) { center_ = local; }
  // The nearest enabled Rigidbody on this object or above it, or null.
  Rigidbody* attachedRigidbody() const;
  // The components that hear this collider's contact and trigger callbacks: those on
  // its object, then those on its body's object.
  std::vector<Ref<Component>> Listeners() const;

  void OnEnable() override;
  void OnDisable() override;
  void Fields(FieldVisitor& v) override;

 protected:
  // Marks the Bullet shape stale after a size change.
  void ShapeChanged() { shapeDirty_ = true; }
  // The shape at the given world scale, or null when there is nothing to build.
  virtual std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) = 0;
  // Meshes are static geometry even under a body.
  virtual bool CanMove() const { return true; }

 private:
  friend class PhysicsWorld;

  Vector3 WorldCenter() const;

  Vector3 center_{0};
  bool isTrigger_ = false;

  // Physics-world state.
  std::unique_ptr<btCollisionShape> shape_;
  std::unique_ptr<btCollisionObject> object_;  // when standing alone (static or trigger)
  Rigidbody* compoundOwner_ = nullptr;          // when part of a body's compound
  bool registered_ = false;
  bool shapeDirty_ = true;
  bool builtAsTrigger_ = false;
  int builtLayer_ = -1;
  int builtFilterVersion_ = -1;
  Vector3 builtScale_{0};
  Vector3 placedPosition_{0};  // world pose (standalone) or pose in the body frame
  Quaternion placedRotation_{1, 0, 0, 0};
};

}  // namespace engine
