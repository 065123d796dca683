#pragma once
#include <glm/gtc/quaternion.hpp>

#include "engine/math/Vector.h"

namespace engine {

using Quaternion = glm::quat;

// Euler angles are in degrees and applied Z, then X, then Y (about fixed axes), so a
// yaw of +90 turns forward into starboard whatever the pitch and roll.
Quaternion EulerToQuaternion(const Vector3& degrees);
// Inverse of EulerToQuaternion, each angle in [0, 360).
Vector3 QuaternionToEuler(const Quaternion& q);
// Rotation that looks along forward with the given up direction.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = Axis::Up);
inline Quaternion Identity() { return Quaternion(1, 0, 0, 0); }

}  // namespace engine
