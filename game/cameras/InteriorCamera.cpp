/*
 * Keeps the wheelhouse view as a pitch and yaw in degrees, clamped to the ship's limits and
 * written to the gimbal. A double tap hands the gimbal to a coroutine that turns it back to the
 * identity over several frames. The resetPress flag marks that time: drags and further double taps
 * are ignored until the coroutine clears it.
 */
#include "game/cameras/InteriorCamera.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/resources/ComponentRegistry.h"

REGISTER_COMPONENT(InteriorCamera);

using engine::Quaternion;
using engine::Mathf::Clamp;

void InteriorCamera::InitializeCamera(engine::Transform* newTarget, QualityLevel qualityLevel,
                                      engine::Transform* listenerHolder, const CameraProperties& camProperties,
                                      float boatMare, float boatMica, float backFocar, float frontFocar) {
  GenericCameraScript::InitializeCamera(newTarget, qualityLevel, listenerHolder, camProperties, boatMare, boatMica,
                                        backFocar, frontFocar);
  upLimit = camProperties.upLimit;
  downLimit = camProperties.downLimit;
  leftLimit = camProperties.leftLimit;
  rightLimit = camProperties.rightLimit;
  xVal = upLimit;
  ApplyRotation();
}

void InteriorCamera::RotateCamera(engine::Vector2 input, engine::Transform*) {
  // The coroutine owns the rotation during a reset; applying the stored angles here would undo its
  // progress every frame.
  if (resetPress) return;
  if (input != engine::Vector2(0, 0)) {
    xVal = Clamp(xVal + Clamp(input.x, -1.5f, 1.5f), upLimit, downLimit);
    yVal = Clamp(yVal - Clamp(input.y, -3.0f, 3.0f), leftLimit, rightLimit);
  }
  ApplyRotation();
}

void InteriorCamera::ApplyRotation() {
  if (rotateAroundTransform) rotateAroundTransform->SetLocalEulerAngles({xVal, yVal, 0});
}

float InteriorCamera::AngleToIdentity(const Quaternion& q) {
  // The absolute value is needed because q and -q are the same rotation; without it, half of all
  // quaternions would measure the long way round. The tolerance treats anything within about 0.16
  // degrees as arrived.
  const float dot = std::abs(glm::dot(glm::normalize(q), engine::Identity()));
  return dot > kIdentityDot ? 0.0f : 2 * std::acos(std::min(dot, 1.0f)) * 180.0f / 3.14159265f;
}

void InteriorCamera::ResetCameraPosition(bool doubleTap) {
  if (!doubleTap || resetPress || !rotateAroundTransform) return;
  resetPress = true;
  StartCoroutine(ResetRoutine());
}

engine::Routine InteriorCamera::ResetRoutine() {
  // The starting angle fixes a constant turning rate, so the reset takes resetSpeed seconds from
  // any direction.
  const float initialAngle = AngleToIdentity(rotateAroundTransform->localRotation());
  while (rotateAroundTransform && AngleToIdentity(rotateAroundTransform->localRotation()) > 0) {
    const Quaternion now = rotateAroundTransform->localRotation();
    const float step = initialAngle * engine::Time::deltaTime() / resetSpeed;
    const float left = AngleToIdentity(now);
    // Slerp wants a fraction of what is left, not degrees. From 30 degrees with 0.5 s and 0.02 s
    // frames, step is 1.2 degrees: the first fraction is 1.2/30 = 0.04, and it grows to 1 when 1.2
    // degrees remain. The cap prevents overshoot on a long frame.
    rotateAroundTransform->SetLocalRotation(glm::slerp(now, engine::Identity(), std::min(1.0f, step / left)));
    co_await engine::NextFrame{};
  }
  if (rotateAroundTransform) rotateAroundTransform->SetLocalRotation(engine::Identity());
  // The stored angles must match the centred gimbal, or the next RotateCamera call would jump back
  // to the old view.
  xVal = yVal = 0;
  resetPress = false;
}
