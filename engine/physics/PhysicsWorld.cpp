/*
 * Mirrors the registered bodies and colliders into one Bullet world and steps it. Sync compares
 * each component with the values it was last built from and repairs only what differs, colliders
 * before bodies, because a collider change marks its body for a rebuild. A collider lives in
 * Bullet either as a standalone static object or as a part of its body's compound shape. Step
 * applies moves, syncs, adds forces, simulates, writes poses back, syncs again, and then reports
 * contacts and triggers. Bullet holds raw pointers, so things are detached from it before they are
 * freed.
 */
#include "engine/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/app/GameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerCollisionMatrix.h"
#include "engine/physics/OverlapCollector.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

[[maybe_unused]] const bool registered =
    (GameLoop::AddStage(GameLoop::Stage::PhysicsStep, [] { PhysicsWorld::Get().Step(Time::fixedDeltaTime()); }),
     true);

// Inertia of a body without colliders: a 1 m cube of its mass.
constexpr float kBareInertiaPerKg = 1 / 6.f;

int LayerBit(int layer) { return int(1u << layer); }

// Parts are re-placed only when they really moved within the body, not for the
// rounding left by writing the body's pose back to the transforms.
bool SamePose(const Vector3& p1, const Quaternion& r1, const Vector3& p2, const Quaternion& r2) {
  constexpr float kTolerance = 1e-5f;
  return glm::all(glm::lessThanEqual(glm::abs(p1 - p2), Vector3(kTolerance))) &&
         std::abs(glm::dot(r1, r2)) >= 1 - kTolerance * kTolerance;
}

}  // namespace

// The world refers to the four members above it, so they are declared first and, in reverse order,
// destroyed last.
struct PhysicsWorld::Bullet {
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};

  Bullet() {
    // Gravity is added with the other forces, per body.
    world.setGravity(btVector3(0, 0, 0));
    // Overlaps are undone by moving the bodies apart, never by giving them speed, so
    // a ship stopped by a pier stays against it instead of drifting off.
    world.getSolverInfo().m_splitImpulsePenetrationThreshold = 0;
  }
};

PhysicsWorld& PhysicsWorld::Get() {
  // Never destroyed: components torn down at process exit still unregister safely.
  static PhysicsWorld* instance = new PhysicsWorld();
  return *instance;
}

// Defaulted here because unique_ptr needs the full Bullet type to delete it, and the header only
// declares it.
PhysicsWorld::PhysicsWorld() = default;
PhysicsWorld::~PhysicsWorld() = default;

btDiscreteDynamicsWorld* PhysicsWorld::bullet() const { return bullet_ ? &bullet_->world : nullptr; }

// ---- registration -------------------------------------------------------------------

void PhysicsWorld::Add(Rigidbody* body) {
  if (body->registered_) return;
  if (!bullet_) bullet_ = std::make_unique<Bullet>();
  bodies_.push_back(body);
  body->registered_ = true;
  // The body enters the Bullet world later, when SyncBody sees this flag and builds its compound.
  body->structureDirty_ = true;
}

void PhysicsWorld::Remove(Rigidbody* body) {
  if (!body->registered_) return;
  // The colliders stay registered, so the next Sync places them again, standalone or under another
  // body.
  for (Collider* c : colliders_)
    if (c->compoundOwner_ == body) Detach(*c);
  if (body->inBulletWorld_) {
    bullet_->world.removeRigidBody(body->body_.get());
    contacts_.Forget(body->body_.get());
    body->inBulletWorld_ = false;
  }
  std::erase(bodies_, body);
  body->registered_ = false;
  ReleaseBulletIfEmpty();
}

void PhysicsWorld::Add(Collider* collider) {
  if (collider->registered_) return;
  if (!bullet_) bullet_ = std::make_unique<Bullet>();
  colliders_.push_back(collider);
  collider->registered_ = true;
}

void PhysicsWorld::Remove(Collider* collider) {
  if (!collider->registered_) return;
  // Detach uses the Bullet world, so it comes before the release below can delete it.
  Detach(*collider);
  std::erase(colliders_, collider);
  collider->registered_ = false;
  triggers_.Forget(collider);
  ReleaseBulletIfEmpty();
}

void PhysicsWorld::ReleaseBulletIfEmpty() {
  if (!bodies_.empty() || !colliders_.empty()) return;
  bullet_.reset();
  contacts_.Clear();
}

// ---- keeping Bullet in step with the scene ------------------------------------------

void PhysicsWorld::Sync() {
  if (!bullet_) return;
  // Colliders go first: they may set structureDirty_ on a body, which SyncBody then handles in the
  // same pass.
  for (Collider* c : colliders_) SyncCollider(*c);
  for (Rigidbody* b : bodies_) SyncBody(*b);
}

void PhysicsWorld::SyncCollider(Collider& c) {
  const Vector3 scale = c.transform()->lossyScale();
  if (c.shapeDirty_ || scale != c.builtScale_) RebuildShape(c, scale);
  // A failed build has already detached the old shape, and is not tried again until the shape is
  // marked dirty or the scale changes.
  if (!c.shape_) return;
  // Triggers and colliders that cannot move stay standalone even below a Rigidbody.
  Rigidbody* body = c.CanMove() && !c.isTrigger_ ? c.attachedRigidbody() : nullptr;
  const int layer = c.gameObject()->layer();
  if (c.isTrigger_ != c.builtAsTrigger_) triggers_.Forget(&c);
  const bool refilter = layer != c.builtLayer_ || c.builtFilterVersion_ != LayerCollisionMatrix::version() ||
                        c.isTrigger_ != c.builtAsTrigger_;
  // Bullet fixes group and mask when an object is added, so a filter change means leaving and
  // entering again. The owner test catches a collider that gained, lost or changed its body.
  if (refilter || c.compoundOwner_ != body) Detach(c);
  c.builtLayer_ = layer;
  c.builtFilterVersion_ = LayerCollisionMatrix::version();
  c.builtAsTrigger_ = c.isTrigger_;
  if (!body) {
    if (!c.object_) AttachStandalone(c);
    PlaceStandalone(c);
  } else if (!c.compoundOwner_) {
    // The shape joins the compound only in RebuildBody, which collects the colliders naming this
    // body as owner.
    c.compoundOwner_ = body;
    body->structureDirty_ = true;
  } else {
    PlaceInCompound(c);
  }
}

void PhysicsWorld::RebuildShape(Collider& c, const Vector3& scale) {
  // The old object or compound still points at the shape that is about to be replaced.
  Detach(c);
  c.shape_ = c.CreateShape(scale);
  if (c.shape_) c.shape_->setUserPointer(&c);
  c.builtScale_ = scale;
  c.shapeDirty_ = false;
}

void PhysicsWorld::Detach(Collider& c) {
  if (Rigidbody* owner = c.compoundOwner_) {
    // Out of the compound at once: the shape may be deleted before the body is rebuilt.
    owner->compound_->removeChildShape(c.shape_.get());
    owner->structureDirty_ = true;
    c.compoundOwner_ = nullptr;
  }
  if (c.object_) {
    bullet_->world.removeCollisionObject(c.object_.get());
    contacts_.Forget(c.object_.get());
    c.object_.reset();
  }
}

void PhysicsWorld::AttachStandalone(Collider& c) {
  c.object_ = std::make_unique<btCollisionObject>();
  c.object_->setCollisionShape(c.shape_.get());
  int flags = btCollisionObject::CF_STATIC_OBJECT;
  if (c.isTrigger_) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  c.object_->setCollisionFlags(flags);
  // Static geometry never tests against other static geometry.
  c.object_->setActivationState(ISLAND_SLEEPING);
  c.placedPosition_ = c.WorldCenter();
  c.placedRotation_ = c.transform()->rotation();
  c.object_->setWorldTransform(ToBt(c.placedPosition_, c.placedRotation_));
  // A trigger finds its contents itself, so the broadphase pairs it with nothing.
  const int layer = c.gameObject()->layer();
  const int mask = c.isTrigger_ ? 0 : int(LayerCollisionMatrix::Mask(layer));
  bullet_->world.addCollisionObject(c.object_.get(), LayerBit(layer), mask);
}

void PhysicsWorld::PlaceStandalone(Collider& c) {
  const Vector3 position = c.WorldCenter();
  const Quaternion rotation = c.transform()->rotation();
  if (position == c.placedPosition_ && rotation == c.placedRotation_) return;
  c.placedPosition_ = position;
  c.placedRotation_ = rotation;
  c.object_->setWorldTransform(ToBt(position, rotation));
  // The broadphase keeps its own bounding boxes; without this a query before the next step would
  // search the old place.
  bullet_->world.updateSingleAabb(c.object_.get());
}

// Gives the collider's pose relative to the body's centre of mass, which is the origin of the
// compound. With the body turned 90 degrees about y, a collider 2 m from that centre along world
// -z is at (2, 0, 0).
void PhysicsWorld::PoseInBody(const Collider& c, const Rigidbody& b, Vector3& position, Quaternion& rotation) {
  const Quaternion toBody = glm::inverse(b.transform()->rotation());
  position = toBody * (c.WorldCenter() - b.worldCenterOfMass());
  rotation = toBody * c.transform()->rotation();
}

void PhysicsWorld::PlaceInCompound(Collider& c) {
  Rigidbody& b = *c.compoundOwner_;
  if (b.structureDirty_) return;  // the rebuild places every part
  Vector3 position;
  Quaternion rotation;
  PoseInBody(c, b, position, rotation);
  if (SamePose(position, rotation, c.placedPosition_, c.placedRotation_)) return;
  c.placedPosition_ = position;
  c.placedRotation_ = rotation;
  btCompoundShape& compound = *b.compound_;
  for (int i = 0; i < compound.getNumChildShapes(); ++i)
    if (compound.getChildShape(i) == c.shape_.get()) compound.updateChildTransform(i, ToBt(position, rotation));
  bullet_->world.updateSingleAabb(b.body_.get());
}

void PhysicsWorld::SyncBody(Rigidbody& b) {
  if (b.structureDirty_) {
    RebuildBody(b);
  } else if (b.TransformMoved()) {
    b.PlaceBodyAtTransform(b.isKinematic_);
    bullet_->world.updateSingleAabb(b.body_.get());
  }
}

void PhysicsWorld::RebuildBody(Rigidbody& b) {
  btRigidBody& body = *b.body_;
  // Taken out first because the new group, mask and mass kind only count when the body is added.
  if (b.inBulletWorld_) bullet_->world.removeRigidBody(&body);
  auto compound = std::make_unique<btCompoundShape>();
  uint32_t group = 0, mask = 0;
  for (Collider* c : colliders_) {
    if (c->compoundOwner_ != &b) continue;
    PoseInBody(*c, b, c->placedPosition_, c->placedRotation_);
    compound->addChildShape(ToBt(c->placedPosition_, c->placedRotation_), c->shape_.get());
    // Bullet filters the body as a whole, so the parts' layers are merged: layers 3 and 5 give 8 |
    // 32 = 40.
    group |= 1u << c->builtLayer_;
    mask |= LayerCollisionMatrix::Mask(c->builtLayer_);
  }
  // Each part sets a bit, so zero means there are no parts and the object's own layer decides.
  if (group == 0) {
    group = 1u << b.gameObject()->layer();
    mask = LayerCollisionMatrix::Mask(b.gameObject()->layer());
  }
  // The body is pointed at the new compound before the move below deletes the old one.
  body.setCollisionShape(compound.get());
  b.compound_ = std::move(compound);
  SetMassProperties(b);
  b.PlaceBodyAtTransform(false);
  bullet_->world.addRigidBody(&body, int(group), int(mask));
  // IntegrateForces adds gravity to the velocity, so Bullet must not add its own.
  body.setGravity(btVector3(0, 0, 0));
  // Setting a velocity does not wake a sleeping body in Bullet, so bodies are kept awake.
  body.setActivationState(DISABLE_DEACTIVATION);
  b.inBulletWorld_ = true;
  b.structureDirty_ = false;
}

void PhysicsWorld::SetMassProperties(Rigidbody& b) {
  btRigidBody& body = *b.body_;
  if (b.isKinematic_) {
    body.setCollisionFlags(body.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    body.setMassProps(0, btVector3(0, 0, 0));
  } else {
    body.setCollisionFlags(body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
    const float mass = b.SafeMass();
    // The fallback for a body without parts: 12 kg gives 2 on each axis.
    btVector3 inertia(mass * kBareInertiaPerKg, mass * kBareInertiaPerKg, mass * kBareInertiaPerKg);
    if (b.compound_->getNumChildShapes() > 0) b.compound_->calculateLocalInertia(mass, inertia);
    body.setMassProps(mass, inertia);
  }
  body.updateInertiaTensor();
}

// ---- the step -----------------------------------------------------------------------

void PhysicsWorld::Step(float dt) {
  if (!bullet_) return;
  for (Rigidbody* b : bodies_) b->ApplyPendingMove();
  Sync();
  for (Rigidbody* b : bodies_)
    if (!b->isKinematic_) b->IntegrateForces(dt, Physics::gravity());
  // With zero substeps allowed, Bullet takes one step of exactly dt and keeps no remainder for
  // later.
  bullet_->world.stepSimulation(dt, 0, dt);
  for (Rigidbody* b : bodies_)
    if (!b->isKinematic_) b->WriteTransform();
  Sync();  // triggers riding on bodies follow them before they are tested
  contacts_.Report(bullet_->dispatcher);
  // A contact callback may have removed the last component and with it the Bullet world.
  if (bullet_) triggers_.Update(TriggerContents());
}

TriggerTracker::Contents PhysicsWorld::TriggerContents() {
  TriggerTracker::Contents contents;
  for (Collider* volume : colliders_) {
    if (!volume->isTrigger_ || !volume->object_) continue;
    Rigidbody* ownBody = volume->attachedRigidbody();
    OverlapCollector collector(volume->object_.get(), int(LayerCollisionMatrix::Mask(volume->builtLayer_)));
    bullet_->world.contactTest(volume->object_.get(), collector);
    std::vector<Collider*> inside;
    for (Collider* c : collector.found()) {
      Rigidbody* body = c->attachedRigidbody();
      // Triggers need a body on one side, and never see the body they ride on.
      if ((body || ownBody) && body != ownBody) inside.push_back(c);
    }
    contents.emplace_back(volume, std::move(inside));
  }
  return contents;
}

}  // namespace engine
