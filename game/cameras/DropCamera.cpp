#include "game/cameras/DropCamera.h"

#include "engine/core/Transform.h"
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
  PlaceAhead();
}

void DropCamera::PlaceAhead() {
  if (!target) return;
  engine::Vector3 p = target->position() - target->right() * sideDistance + target->forward() * aheadDistance;
  p.y = height;
  transform()->SetPosition(p);
}

void DropCamera::Follow() {
  GenericCameraScript::Follow();
  if (!target) return;
  transform()->LookAt(target->position());
  if (glm::distance(transform()->position(), target->position()) > replaceDistance) {
    PlaceAhead();
    transform()->LookAt(target->position());
  }
}
