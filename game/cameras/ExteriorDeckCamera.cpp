/*
 * Turns drags into a pitch and yaw held in degrees and written to the gimbal as a whole rotation,
 * with the pitch limits taken from the ship's camera properties at initialization.
 */
#include "game/cameras/ExteriorDeckCamera.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/resources/ComponentRegistry.h"

REGISTER_COMPONENT(ExteriorDeckCamera);

using engine::Mathf::Clamp;

void ExteriorDeckCamera::InitializeCamera(engine::Transform* newTarget, QualityLevel qualityLevel,
                                          engine::Transform* listenerHolder, const CameraProperties& camProperties,
                                          float boatMare, float boatMica, float backFocar, float frontFocar) {
  GenericCameraScript::InitializeCamera(newTarget, qualityLevel, listenerHolder, camProperties, boatMare, boatMica,
                                        backFocar, frontFocar);
  upLimit = camProperties.upLimitDeck;
  downLimit = camProperties.downLimitDeck;
}

void ExteriorDeckCamera::RotateCamera(engine::Vector2 input, engine::Transform*) {
  if (input == engine::Vector2(0, 0) || !rotateAroundTransform) return;
  // Both the drag and the sum are clamped: a drag of 5 adds only 1.5 degrees per call, and from a
  // pitch of 33 with a down limit of 34 it stops at 34.
  xVal = Clamp(xVal + Clamp(input.x, -1.5f, 1.5f), upLimit, downLimit);
  yVal -= Clamp(input.y, -3.0f, 3.0f);
  rotateAroundTransform->SetLocalEulerAngles({xVal, yVal, 0});
}
