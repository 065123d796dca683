#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider;
}

// One trigger volume of a berth (its floor or a wall): remembers the colliders inside
// it in the order they came in.
class ColliderHit : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Collider>> allColliders;

  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  void OnDisable() override { allColliders.clear(); }

  // -1 when nothing is inside, else the heading (0 to 360 degrees about the vertical)
  // of the first collider that came in and is still there.
  float CheckCollisionStatus();

  // The heading of a transform, 0 to 360 degrees.
  static float Heading(const engine::Transform& t);
};
