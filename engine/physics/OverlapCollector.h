#pragma once
#include <btBulletCollisionCommon.h>

#include <vector>

namespace engine {

class Collider;

// Collects the distinct enabled, solid colliders on the masked layers that touch or
// overlap a query object (a trigger volume or a probe sphere).
class OverlapCollector final : public btCollisionWorld::ContactResultCallback {
 public:
  OverlapCollector(const btCollisionObject* query, int layerMask) : query_(query), layerMask_(layerMask) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override;
  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int partA, int indexA,
                           const btCollisionObjectWrapper* b, int partB, int indexB) override;

  const std::vector<Collider*>& found() const { return found_; }

 private:
  const btCollisionObject* query_;
  int layerMask_;
  std::vector<Collider*> found_;
};

}  // namespace engine
