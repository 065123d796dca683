/*
 * Answers ray and sphere queries against the Bullet world and passes layer settings on to the
 * collision matrix. Each query first syncs the world, so moves made since the last step count,
 * then lets a Bullet callback filter what it finds. Both ray calls share CastRay, which turns
 * Bullet's hit fractions into metres and sorts by distance. With no Bullet world the queries find
 * nothing.
 */
#include "engine/physics/Physics.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/BulletLookup.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerCollisionMatrix.h"
#include "engine/physics/OverlapCollector.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

// Gathers the accepted hits along a ray; for the nearest only, it shortens the ray
// after each hit so Bullet can skip what lies beyond.
class RayCollector final : public btCollisionWorld::RayResultCallback {
 public:
  RayCollector(int layerMask, bool all) : layerMask_(layerMask), all_(all) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    // Only the object's group is tested, not its own mask as in Bullet's default, so the layer
    // matrix does not affect queries.
    return (proxy->m_collisionFilterGroup & layerMask_) != 0;
  }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    const int part = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    Collider* c = ColliderOf(r.m_collisionObject, part);
    // A body's group can combine several layers, so the part that was hit is checked by itself.
    // Returning the unchanged fraction keeps a rejected hit from hiding what lies behind it.
    if (!c || c->isTrigger() || !c->isActiveAndEnabled() || !(layerMask_ >> c->gameObject()->layer() & 1))
      return m_closestHitFraction;
    const btVector3 normal =
        normalInWorldSpace ? r.m_hitNormalLocal : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    hits.push_back({c, r.m_hitFraction, FromBt(normal.normalized())});
    m_collisionObject = r.m_collisionObject;
    if (!all_) m_closestHitFraction = r.m_hitFraction;
    return m_closestHitFraction;
  }

  struct Hit {
    Collider* collider;
    float fraction;
    Vector3 normal;
  };
  std::vector<Hit> hits;

 private:
  int layerMask_;
  bool all_;
};

std::vector<RaycastHit> CastRay(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                                bool all) {
  PhysicsWorld& world = PhysicsWorld::Get();
  world.Sync();
  const float length = std::min(maxDistance, Physics::kMaxRayLength);
  // Written as a negation so that a NaN length is refused too.
  if (!world.bullet() || glm::length(direction) < 1e-6f || !(length > 0)) return {};
  const Vector3 unit = glm::normalize(direction);
  RayCollector collector(layerMask, all);
  world.bullet()->rayTest(ToBt(origin), ToBt(origin + unit * length), collector);
  // Bullet reports hits in no order of distance. Even in nearest-only mode several may be here, as
  // each closer one is added after the last.
  std::sort(collector.hits.begin(), collector.hits.end(), [](auto& a, auto& b) { return a.fraction < b.fraction; });
  std::vector<RaycastHit> hits;
  for (const auto& h : collector.hits) {
    // A fraction of 0.25 on a 200 m ray is a hit at 50 m.
    const float distance = h.fraction * length;
    hits.push_back({origin + unit * distance, h.normal, distance, h.collider, h.collider->attachedRigidbody(),
                    h.collider->transform()});
  }
  return hits;
}

}  // namespace

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                      RaycastHit& hit) {
  std::vector<RaycastHit> hits = CastRay(origin, direction, maxDistance, layerMask, false);
  if (hits.empty()) return false;
  hit = hits.front();
  return true;
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                            int layerMask) {
  return CastRay(origin, direction, maxDistance, layerMask, true);
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& centre, float radius, int layerMask) {
  PhysicsWorld& world = PhysicsWorld::Get();
  world.Sync();
  if (!world.bullet() || !(radius >= 0)) return {};
  btSphereShape sphere(radius);
  // The probe is never added to the world; contactTest only needs its shape and pose.
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(centre)));
  OverlapCollector collector(&probe, layerMask);
  world.bullet()->contactTest(&probe, collector);
  return collector.found();
}

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  LayerCollisionMatrix::Set(layerA, layerB, !ignore);
}

// A layer outside 0 to 31 counts as ignored, because Collides answers false for it.
bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) { return !LayerCollisionMatrix::Collides(layerA, layerB); }

void Physics::ResetLayerCollisions() { LayerCollisionMatrix::Reset(); }

}  // namespace engine
