/*
 * Turns Bullet's contact manifolds into OnCollisionEnter calls when two objects begin to touch.
 * Report compares the current pairs with touching_, the set kept from its previous call, and
 * describes the new ones; only after that scan does Tell run the callbacks, for one side and then
 * the other. Forget drops an object's pairs, so a later touch counts as new.
 */
#include "engine/physics/ContactTracker.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/BulletLookup.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

struct ContactStart {
  Ref<Collider> a, b;
  Vector3 relativeVelocity;          // a's minus b's
  std::vector<ContactPoint> points;  // seen from a
};

bool IsDynamic(const btCollisionObject* o) { return !o->isStaticOrKinematicObject(); }

bool Touches(const btPersistentManifold& m) {
  for (int i = 0; i < m.getNumContacts(); ++i)
    if (m.getContactPoint(i).getDistance() <= 0) return true;
  return false;
}

ContactStart Describe(const btPersistentManifold& m) {
  const btManifoldPoint& first = m.getContactPoint(0);
  // The first point's child indices pick the colliders, so a compound body is represented by one
  // of its parts.
  ContactStart start{ColliderOf(m.getBody0(), first.m_index0), ColliderOf(m.getBody1(), first.m_index1), {}, {}};
  for (int i = 0; i < m.getNumContacts(); ++i) {
    const btManifoldPoint& p = m.getContactPoint(i);
    const Vector3 mid = FromBt((p.getPositionWorldOnA() + p.getPositionWorldOnB()) * 0.5f);
    start.points.push_back({mid, FromBt(p.m_normalWorldOnB), p.getDistance()});
  }
  return start;
}


void Tell(Collider& self, Collider& other, const Vector3& relativeVelocity, std::vector<ContactPoint> points) {
  Collision collision;
  collision.collider = &other;
  collision.rigidbody = other.attachedRigidbody();
  collision.gameObject = other.gameObject();
  collision.transform = other.transform();
  collision.relativeVelocity = relativeVelocity;
  collision.contacts = std::move(points);
  for (const auto& ref : self.Listeners())
    if (Component* c = ref.get(); c && c->isActiveAndEnabled() && IsAlive(&other)) c->OnCollisionEnter(collision);
}

}  // namespace

Vector3 ContactTracker::VelocityOf(const Collider& c) {
  const Rigidbody* body = c.attachedRigidbody();
  return body ? body->ContactVelocity() : Vector3(0);
}

void ContactTracker::Report(btDispatcher& dispatcher) {
  std::set<Pair> now;
  std::vector<ContactStart> starts;
  for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
    const btPersistentManifold& m = *dispatcher.getManifoldByIndexInternal(i);
    if (m.getNumContacts() == 0 || (!IsDynamic(m.getBody0()) && !IsDynamic(m.getBody1()))) continue;
    const Pair key = std::minmax(m.getBody0(), m.getBody1());
    const bool was = touching_.count(key) > 0;
    // A new pair needs a point at distance 0 or less, since Bullet also keeps points that are
    // slightly apart. A known pair stays while it has any point, so small jitter does not report
    // it again.
    if (!was && !Touches(m)) continue;
    now.insert(key);
    if (!was) starts.push_back(Describe(m));
  }
  // Replaced before any callback runs, so a Forget made during one acts on the new set.
  touching_ = std::move(now);
  // Velocities are all read before the first callback, which could change a body.
  for (ContactStart& s : starts)
    if (s.a && s.b) s.relativeVelocity = VelocityOf(*s.a) - VelocityOf(*s.b);
  for (ContactStart& s : starts) {
    if (!s.a || !s.b) continue;
    std::vector<ContactPoint> flipped = s.points;
    for (ContactPoint& p : flipped) p.normal = -p.normal;
    Tell(*s.a, *s.b, s.relativeVelocity, s.points);
    // Checked again because the first Tell may have destroyed either collider; velocity and
    // normals are negated for the opposite receiver.
    if (s.a && s.b) Tell(*s.b, *s.a, -s.relativeVelocity, std::move(flipped));
  }
}

void ContactTracker::Forget(const btCollisionObject* object) {
  std::erase_if(touching_, [&](const Pair& p) { return p.first == object || p.second == object; });
}

}  // namespace engine
