#include "engine/math/Quaternion.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

Quaternion EulerToQuaternion(const Vector3& degrees) {
  const Vector3 r = glm::radians(degrees);
  const Quaternion qx = glm::angleAxis(r.x, Axis::Right);
  const Quaternion qy = glm::angleAxis(r.y, Axis::Up);
  const Quaternion qz = glm::angleAxis(r.z, Axis::Forward);
  return qy * qx * qz;
}

Vector3 QuaternionToEuler(const Quaternion& q) {
  // R = Ry * Rx * Rz. glm indexes m[column][row]: M(1,2) = -sin x, M(1,0) = cos x sin z,
  // M(1,1) = cos x cos z, M(0,2) = sin y cos x, M(2,2) = cos y cos x.
  const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  const float cosX = std::hypot(m[0][1], m[1][1]);
  const float x = std::atan2(-m[2][1], cosX);
  float y = 0, z = 0;
  if (cosX > 1e-4f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Pitch of +-90: yaw and roll turn about the same axis, so all of it goes to yaw.
    y = std::atan2(-m[0][2], m[0][0]);
  }
  return {Mathf::Repeat(glm::degrees(x), 360.0f), Mathf::Repeat(glm::degrees(y), 360.0f),
          Mathf::Repeat(glm::degrees(z), 360.0f)};
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
  if (glm::length(forward) < 1e-6f) return Identity();
  const Vector3 f = glm::normalize(forward);
  Vector3 r = glm::cross(up, f);
  if (glm::length(r) < 1e-6f) r = glm::cross(Axis::Forward, f);
  r = glm::normalize(r);
  const Vector3 u = glm::cross(f, r);
  return glm::quat_cast(glm::mat3(r, u, f));
}

}  // namespace engine
