#pragma once
#include "engine/math/Vector.h"

namespace engine {

// One point where two colliders touch, seen from the body that receives the callback.
struct ContactPoint {
  Vector3 point;     // world position, midway between the two surfaces
  Vector3 normal;    // unit, pointing from the other collider toward the receiver
  float separation;  // metres; negative when the surfaces interpenetrate
};

}  // namespace engine
