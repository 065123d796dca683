/*
 * Wraps a Bullet body whose origin is the centre of mass, which may lie away from the Transform's
 * origin. Forces gather in fields until IntegrateForces turns them into velocity once per step,
 * whereas impulses and velocity changes alter the Bullet body at once. PlaceBodyAtTransform
 * carries the pose into Bullet and WriteTransform carries it back; both remember the transform, so
 * TransformMoved can tell moves made by other code. Setters that affect mass or layout only set
 * structureDirty_, and PhysicsWorld rebuilds later.
 */
#include "engine/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldVisitor.h"

namespace engine {

REGISTER_COMPONENT(Rigidbody);

namespace {

// A body needs some mass for Bullet to treat it as dynamic.
constexpr float kMinMass = 1e-6f;

}  // namespace

Rigidbody::Rigidbody() : compound_(std::make_unique<btCompoundShape>()) {
  // No motion state is given, since poses are copied by hand. Mass and inertia hold only until
  // SetMassProperties sets them.
  btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, compound_.get(), btVector3(1, 1, 1));
  body_ = std::make_unique<btRigidBody>(info);
  body_->setDamping(0, 0);  // our own damping convention is applied in IntegrateForces
  body_->setSleepingThresholds(0, 0);
}

Rigidbody::~Rigidbody() {
  if (registered_) PhysicsWorld::Get().Remove(this);
}

void Rigidbody::OnEnable() { PhysicsWorld::Get().Add(this); }

void Rigidbody::OnDisable() { PhysicsWorld::Get().Remove(this); }

void Rigidbody::Fields(FieldVisitor& v) {
  v.Field("mass", mass_);
  v.Field("drag", drag_);
  v.Field("angularDrag", angularDrag_);
  v.Field("useGravity", useGravity_);
  v.Field("isKinematic", isKinematic_);
  v.Field("centerOfMass", centerOfMass_);
  v.Field("constraints", constraints_);
}

void Rigidbody::SetMass(float kg) {
  mass_ = kg;
  structureDirty_ = true;
}

void Rigidbody::SetIsKinematic(bool kinematic) {
  if (kinematic == isKinematic_) return;
  isKinematic_ = kinematic;
  structureDirty_ = true;
}

void Rigidbody::SetCenterOfMass(const Vector3& local) {
  centerOfMass_ = local;
  // Parts are placed relative to the centre of mass, so moving it shifts them all.
  structureDirty_ = true;
}

float Rigidbody::SafeMass() const { return std::max(mass_, kMinMass); }

Vector3 Rigidbody::worldCenterOfMass() const { return transform()->TransformPoint(centerOfMass_); }

Vector3 Rigidbody::velocity() const { return FromBt(body_->getLinearVelocity()); }

void Rigidbody::SetVelocity(const Vector3& v) { body_->setLinearVelocity(ToBt(v)); }

Vector3 Rigidbody::angularVelocity() const { return FromBt(body_->getAngularVelocity()); }

void Rigidbody::SetAngularVelocity(const Vector3& w) { body_->setAngularVelocity(ToBt(w)); }

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
  switch (mode) {
    case ForceMode::Force: force_ += force; break;
    // IntegrateForces divides by the mass again, so it cancels out. At 0.02 s a Force of 10 N on 2
    // kg adds 0.1 m/s, while an Impulse of 10 gives 5 m/s at once.
    case ForceMode::Acceleration: force_ += force * SafeMass(); break;
    case ForceMode::Impulse: SetVelocity(velocity() + force / SafeMass()); break;
    case ForceMode::VelocityChange: SetVelocity(velocity() + force); break;
  }
}

void Rigidbody::AddRelativeForce(const Vector3& localForce, ForceMode mode) {
  AddForce(transform()->TransformDirection(localForce), mode);
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& worldPoint, ForceMode mode) {
  AddForce(force, mode);
  // 10 N upwards at 2 m along x from the centre gives a torque of 20 about z.
  AddTorque(glm::cross(worldPoint - worldCenterOfMass(), force), mode);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
  const btMatrix3x3& inverseInertia = body_->getInvInertiaTensorWorld();
  switch (mode) {
    case ForceMode::Force: torque_ += torque; break;
    case ForceMode::Acceleration: angularAcceleration_ += torque; break;
    case ForceMode::Impulse: SetAngularVelocity(angularVelocity() + FromBt(inverseInertia * ToBt(torque))); break;
    case ForceMode::VelocityChange: SetAngularVelocity(angularVelocity() + torque); break;
  }
}

void Rigidbody::IntegrateForces(float dt, const Vector3& gravity) {
  const Vector3 linearFactor = constraints_.LinearFactor();
  const Vector3 angularFactor = constraints_.AngularFactor();
  // The factors go to Bullet as well, so contacts cannot push along an axis whose factor is zero.
  body_->setLinearFactor(ToBt(linearFactor));
  body_->setAngularFactor(ToBt(angularFactor));
  Vector3 v = velocity() + (force_ / SafeMass() + (useGravity_ ? gravity : Vector3(0))) * dt;
  Vector3 w = angularVelocity() + (FromBt(body_->getInvInertiaTensorWorld() * ToBt(torque_)) + angularAcceleration_) * dt;
  // Dividing, rather than subtracting a share, keeps strong drag from reversing the motion: drag
  // 50 at 0.02 s halves the speed.
  v *= linearFactor / (1 + drag_ * dt);
  w *= angularFactor / (1 + angularDrag_ * dt);
  SetVelocity(v);
  SetAngularVelocity(w);
  force_ = torque_ = angularAcceleration_ = Vector3(0);
  preStepVelocity_ = v;
}

void Rigidbody::ApplyPendingMove() {
  if (!pendingPosition_ && !pendingRotation_) return;
  if (pendingPosition_) transform()->SetPosition(*pendingPosition_);
  if (pendingRotation_) transform()->SetRotation(*pendingRotation_);
  pendingPosition_.reset();
  pendingRotation_.reset();
}

void Rigidbody::PlaceBodyAtTransform(bool sweep) {
  const Quaternion rotation = transform()->rotation();
  // Stored in the body's own axes, so it holds for whatever rotation WriteTransform reads back.
  comOffset_ = glm::inverse(rotation) * (worldCenterOfMass() - transform()->position());
  const btTransform pose = ToBt(worldCenterOfMass(), rotation);
  // A sweep leaves the previous pose in place so Bullet derives the kinematic velocity.
  if (sweep) {
    body_->setWorldTransform(pose);
  } else {
    body_->setCenterOfMassTransform(pose);
  }
  RememberTransform();
}

void Rigidbody::WriteTransform() {
  const btTransform& pose = body_->getWorldTransform();
  const Quaternion rotation = FromBt(pose.getRotation());
  transform()->SetRotation(rotation);
  // With no rotation, a centre at (4, 2, 0) and an offset of (0, -1, 0) put the transform at (4,
  // 3, 0).
  transform()->SetPosition(FromBt(pose.getOrigin()) - rotation * comOffset_);
  RememberTransform();
}

bool Rigidbody::TransformMoved() const {
  return transform()->position() != writtenPosition_ || transform()->rotation() != writtenRotation_;
}

void Rigidbody::RememberTransform() {
  // Read back from the transform instead of taken from the pose, so rounding in the setters does
  // not look like a move.
  writtenPosition_ = transform()->position();
  writtenRotation_ = transform()->rotation();
}

}  // namespace engine
