#pragma once
#include <memory>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/TriggerTracker.h"

class btDiscreteDynamicsWorld;

namespace engine {

class Collider;
class Rigidbody;

// The one Bullet world behind the scene. Bodies and colliders register while they are
// enabled in an active object; the game loop steps it once per fixed step, after
// FixedUpdate. Bullet itself exists only while something is registered, so every
// fresh world starts from the same state.
class PhysicsWorld {
 public:
  static PhysicsWorld& Get();
  PhysicsWorld();
  ~PhysicsWorld();

  void Add(Rigidbody* body);
  void Remove(Rigidbody* body);
  void Add(Collider* collider);
  void Remove(Collider* collider);

  // Brings Bullet up to date with the scene: new and resized shapes, moved,
  // re-layered and re-parented colliders, transforms set by code.
  void Sync();
  // One fixed step: moves, forces, the simulation, then contacts and triggers.
  void Step(float dt);
  // Null while nothing is registered.
  btDiscreteDynamicsWorld* bullet() const;

 private:
  struct Bullet;

  void ReleaseBulletIfEmpty();
  void SyncCollider(Collider& c);
  void RebuildShape(Collider& c, const Vector3& scale);
  void Detach(Collider& c);
  void AttachStandalone(Collider& c);
  void PlaceStandalone(Collider& c);
  void PlaceInCompound(Collider& c);
  void SyncBody(Rigidbody& b);
  void RebuildBody(Rigidbody& b);
  void SetMassProperties(Rigidbody& b);
  static void PoseInBody(const Collider& c, const Rigidbody& b, Vector3& position, Quaternion& rotation);
  TriggerTracker::Contents TriggerContents();

  std::unique_ptr<Bullet> bullet_;
  std::vector<Rigidbody*> bodies_;
  std::vector<Collider*> colliders_;
  ContactTracker contacts_;
  TriggerTracker triggers_;
};

}  // namespace engine
