/*
 * Keeps the colliders that Bullet's contact test reports as touching a query object, filtering by
 * broadphase group first and by the collider's own layer after, since one body's group may combine
 * several layers.
 */
#include "engine/physics/OverlapCollector.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/BulletLookup.h"
#include "engine/physics/Collider.h"

namespace engine {

bool OverlapCollector::needsCollision(btBroadphaseProxy* proxy) const {
  return (proxy->m_collisionFilterGroup & layerMask_) != 0;
}

btScalar OverlapCollector::addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                                           const btCollisionObjectWrapper* b, int, int) {
  // A positive distance is a gap between the shapes, while zero counts as touching.
  if (point.getDistance() > 0) return 0;
  const btCollisionObjectWrapper* other = a->getCollisionObject() == query_ ? b : a;
  Collider* c = ColliderOf(other);
  if (!c || c->isTrigger() || !c->isActiveAndEnabled() || !(layerMask_ >> c->gameObject()->layer() & 1)) return 0;
  if (std::find(found_.begin(), found_.end(), c) == found_.end()) found_.push_back(c);
  return 0;
}

}  // namespace engine
