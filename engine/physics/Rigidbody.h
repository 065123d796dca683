#pragma once
#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/RigidbodyConstraints.h"

class btCompoundShape;
class btRigidBody;

namespace engine {

// A body the physics step moves. Its shape is the union of the enabled solid
// colliders on its object and below it (down to another Rigidbody). Units: kg, m,
// m/s, N; angular velocity in radians per second about world axes.
//
// Damping: every step, after forces are added, velocity *= 1 / (1 + drag * dt) and
// angular velocity *= 1 / (1 + angularDrag * dt). A drag of 0.2 thus loses about
// 0.4 % of the speed per 0.02 s step, whatever else acts on the body.
//
// The transform and the body agree both ways: after each step a dynamic body writes
// its pose to the transform; a transform set by code (a teleport) is picked up by the
// next step or query, keeping the velocity. A kinematic body follows its transform;
// its velocity is how far the transform moved during the last step.
// Bodies never sleep, so a ship left alone still answers forces at once.
class Rigidbody final : public Component {
 public:
  Rigidbody();
  ~Rigidbody() override;

  float mass() const { return mass_; }
  void SetMass(float kg);
  float drag() const { return drag_; }
  void SetDrag(float drag) { drag_ = drag; }
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag) { angularDrag_ = drag; }
  bool useGravity() const { return useGravity_; }
  void SetUseGravity(bool use) { useGravity_ = use; }
  bool isKinematic() const { return isKinematic_; }
  void SetIsKinematic(bool kinematic);
  // In the object's local space.
  const Vector3& centerOfMass() const { return centerOfMass_; }
  void SetCenterOfMass(const Vector3& local);
  Vector3 worldCenterOfMass() const;
  const RigidbodyConstraints& constraints() const { return constraints_; }
  void SetConstraints(const RigidbodyConstraints& c) { constraints_ = c; }

  Vector3 velocity() const;
  void SetVelocity(const Vector3& v);
  Vector3 angularVelocity() const;
  void SetAngularVelocity(const Vector3& w);

  void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
  void AddRelativeForce(const Vector3& localForce, ForceMode mode = ForceMode::Force);
  // A force at a world point: the force itself plus the torque it makes about the
  // centre of mass.
  void AddForceAtPosition(const Vector3& force, const Vector3& worldPoint, ForceMode mode = ForceMode::Force);
  void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);

  // Moves the body at the next step: a kinematic body sweeps there (pushing what it
  // meets), a dynamic one is placed there.
  void MovePosition(const Vector3& position) { pendingPosition_ = position; }
  void MoveRotation(const Quaternion& rotation) { pendingRotation_ = rotation; }

  void OnEnable() override;
  void OnDisable() override;
  void Fields(FieldVisitor& v) override;

 private:
  friend class PhysicsWorld;
  friend class Collider;
  friend class ContactTracker;

  float SafeMass() const;
  // Adds this step's forces, gravity and damping to the velocities, then clears them.
  void IntegrateForces(float dt, const Vector3& gravity);
  void ApplyPendingMove();
  // Bullet's body frame sits at the centre of mass with the transform's rotation.
  void PlaceBodyAtTransform(bool sweep);
  void WriteTransform();
  bool TransformMoved() const;
  // The velocity a new contact reports: before the solver stopped the body.
  Vector3 ContactVelocity() const { return isKinematic_ ? velocity() : preStepVelocity_; }
  void RememberTransform();

  float mass_ = 1;
  float drag_ = 0;
  float angularDrag_ = 0.05f;
  bool useGravity_ = true;
  bool isKinematic_ = false;
  Vector3 centerOfMass_{0};
  RigidbodyConstraints constraints_;

  Vector3 force_{0};
  Vector3 torque_{0};
  Vector3 angularAcceleration_{0};
  std::optional<Vector3> pendingPosition_;
  std::optional<Quaternion> pendingRotation_;

  // Physics-world state.
  std::unique_ptr<btCompoundShape> compound_;
  std::unique_ptr<btRigidBody> body_;
  bool registered_ = false;
  bool inBulletWorld_ = false;
  bool structureDirty_ = true;
  Vector3 comOffset_{0};  // centre of mass from the transform origin, in body axes
  Vector3 writtenPosition_{0};
  Quaternion writtenRotation_{1, 0, 0, 0};
  Vector3 preStepVelocity_{0};
};

}  // namespace engine
