#pragma once
#include "engine/math/Vector.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

// Where a ray met a collider. The pointers are valid until the end of the frame.
struct RaycastHit {
  Vector3 point{0};
  Vector3 normal{0};     // unit surface normal at the hit, facing the ray's origin side
  float distance = 0;    // metres from the ray's origin
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;  // the collider's body, or null
  Transform* transform = nullptr;  // the collider's transform
};

}  // namespace engine
