#pragma once
#include <vector>

#include "engine/math/Vector.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;

// Scene queries and world settings. Queries see every enabled, non-trigger collider
// whose own layer is in the mask, with the transforms as they are at the call
// (moved objects are brought up to date first). Units are metres.
class Physics {
 public:
  static constexpr int kAllLayers = ~0;
  // Everything but layer 2, "Ignore Raycast".
  static constexpr int kDefaultRaycastLayers = ~(1 << 2);
  // Longest ray cast; longer requests are cut to this.
  static constexpr float kMaxRayLength = 100000;

  // The nearest hit along the ray within maxDistance.
  static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                      RaycastHit& hit);
  // Every collider the ray passes through within maxDistance, nearest first.
  static std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                            int layerMask = kDefaultRaycastLayers);
  // The colliders touching or inside the sphere.
  static std::vector<Collider*> OverlapSphere(const Vector3& centre, float radius, int layerMask = kAllLayers);

  // Layer pairs that pass through each other (and never trigger each other).
  static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layerA, int layerB);
  static void ResetLayerCollisions();

  // Applied to bodies with useGravity; m/s².
  static Vector3 gravity() { return gravity_; }
  static void SetGravity(const Vector3& g) { gravity_ = g; }

 private:
  static inline Vector3 gravity_{0, -9.81f, 0};
};

}  // namespace engine
