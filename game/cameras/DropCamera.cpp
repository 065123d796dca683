/*
 * Parks a camera ahead of the ship and to its port side, turns it to watch the ship pass, and
 * parks it again once the ship is too far off. InitializeCamera sets the target and the hull
 * length before the first placement, which needs both. After that Follow does the work on each
 * tick.
 */
#include "game/cameras/DropCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldVisitor.h"

REGISTER_COMPONENT(DropCamera);

void DropCamera::Fields(engine::FieldVisitor& v) {
  GenericCameraScript::Fields(v);
  v.Field("sideDistance", sideDistance);
  v.Field("aheadDistance", aheadDistance);
  v.Field("height", height);
  v.Field("replaceDistance", replaceDistance);
}

void DropCamera::InitializeCamera(engine::Transform* newTarget, QualityLevel qualityLevel,
                                  engine::Transform* listenerHolder, const CameraProperties& camProperties,
                                  float boatMare, float boatMica, float backFocar, float frontFocar) {
  GenericCameraScript::InitializeCamera(newTarget, qualityLevel, listenerHolder, camProperties, boatMare, boatMica,
                                        backFocar, frontFocar);
  SetTarget(newTarget);
  boatLength_ = boatMare;
  PlaceAhead();
}

float DropCamera::ClearSideDistance() const {
  const engine::Camera* lens = myCamera.get();
  // This is half the picture's height at distance 1; times the aspect it is half the width. For a
  // lens of 60 degrees, a 1920 by 1080 screen and a hull of 10, the result is 5 / (0.4 * 0.577 *
  // 1.778), about 12.2.
  const float halfHeight = std::tan((lens ? lens->fieldOfView : 60) * 0.5f * 3.14159265f / 180);
  const float aspect = float(engine::Screen::width()) / float(std::max(1, engine::Screen::height()));
  return boatLength_ * 0.5f / (clearShare * halfHeight * aspect);
}

// The authored distances are the nearest it waits: abeam, the hull is seen from its
// passing distance, and the next jump comes a little further off than the ship is
// after this one.
void DropCamera::PlaceAhead() {
  if (!target) return;
  // The distances only ever grow. With the defaults and a result of 12.2, side becomes 12.2, ahead
  // stays 25 and replaceDistance rises from 30 to about 32.8. If it were shorter than the waiting
  // distance, Follow would move the camera on every tick.
  sideDistance = std::max(sideDistance, ClearSideDistance());
  aheadDistance = std::max(aheadDistance, sideDistance * 1.5f);
  replaceDistance = std::max(replaceDistance, std::hypot(sideDistance, aheadDistance) + boatLength_ * 0.5f);
  engine::Vector3 p = target->position() - target->right() * sideDistance + target->forward() * aheadDistance;
  // The height is absolute, so the ship's own height and tilt don't change it.
  p.y = height;
  transform()->SetPosition(p);
}

void DropCamera::Follow() {
  GenericCameraScript::Follow();
  if (!target) return;
  transform()->LookAt(target->position());
  if (glm::distance(transform()->position(), target->position()) > replaceDistance) {
    PlaceAhead();
    // Aims again from the new place; the direction set above belongs to the old one.
    transform()->LookAt(target->position());
  }
}
