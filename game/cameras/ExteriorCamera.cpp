/*
 * Moves a camera on an ellipse around the ship, with separate long and short half-axes and a
 * height for each. The rig follows the target's position, while rotateAroundTransform carries the
 * orbit offset and the view direction. Drags change the heights and the angle, zoom changes the
 * half-axes, and RotateCamera eases the orbit towards the result. Three markers on the ship link
 * the steps: Follow records where the camera is along the hull, and RotateCamera uses that to
 * slide the points that set its height and aim. A reset runs as a coroutine and blocks drags and
 * zoom until it ends.
 */
#include "game/cameras/ExteriorCamera.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldVisitor.h"

using engine::Quaternion;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;
namespace Mathf = engine::Mathf;

REGISTER_COMPONENT(ExteriorCamera);

namespace {

constexpr float kDegToRad = 3.14159265f / 180.0f;

float Blend(float from, float to, float fraction) { return from + (to - from) * Mathf::Clamp01(fraction); }

}  // namespace

void ExteriorCamera::Fields(engine::FieldVisitor& v) {
  GenericCameraScript::Fields(v);
  v.Field("resetSpeed", resetSpeed);
}

void ExteriorCamera::OnDestroy() {
  // The markers live on the ship; they go with the camera that made them.
  for (auto* marker : {lookAtFocarPosition.get(), lookAtFocarRotation.get(), cameraPositonInBoat.get()})
    if (marker) engine::Destroy(marker->gameObject());
}

void ExteriorCamera::InitializeCamera(Transform* newTarget, QualityLevel qualityLevel, Transform* listenerHolder,
                                      const CameraProperties& properties, float boatMare, float boatMica,
                                      float boatBackFocar, float) {
  SetCameraLayers(qualityLevel);
  KeepListener(listenerHolder);
  // The rig starts on the target, so Follow doesn't have to glide in from wherever the template
  // stood.
  if (newTarget) transform()->SetPosition(newTarget->position());
  camProperties = properties;
  maxRotationOnX = camProperties.maxRotationsOnX;
  // Despite its name, radius is the orbit angle in degrees; 90 is astern.
  radius = initialRadius = 90;
  // The target has to be set before SetupCamera, which creates the markers under it.
  target = newTarget;
  SetupCamera(boatMare, boatMica, boatBackFocar);
}

void ExteriorCamera::SetupCamera(float boatMare, float boatMica, float boatBackFocar) {
  boatDimmensionMare = boatMare;
  boatDimmensionMica = boatMica;
  // Needs both hull dimensions, and gives the starting heights copied below. The markers come last
  // because they are placed using those heights and backFocar.
  UpdateCameraProperties();
  backFocar = boatBackFocar;
  frontFocar = -backFocar;  // the fore focal point mirrors the aft one
  heightSemiaxaMare = initialSemiaxaMareHeight;
  heightSemiaxaMica = initialSemiaxaMicaHeight;
  CreateMarkers();
}

void ExteriorCamera::UpdateCameraProperties() {
  maxZoomIn = camProperties.maxZoomIn;
  maxZoomOut = camProperties.maxZoomOut;
  // Half the zoom span, which is also how far the zoom may go either way from the start. Limits of
  // 0 and 30 give 15; with a hull of length 10 and a distance of 20 the long half-axis starts at
  // 15 + 0 + 5 + 20 = 40 and can range from 25 to 55.
  initialInputZoom = (maxZoomOut - maxZoomIn) * 0.5f;
  initialSemiaxaMareHeight = camProperties.heightSemiaxaMare;
  initialSemiaxaMicaHeight = camProperties.heightSemiaxaMica;
  semiaxaMare = initialSemiaxaMare =
      initialInputZoom + maxZoomIn + boatDimmensionMare * 0.5f + camProperties.distanceSemiaxaMare;
  semiaxaMica = initialSemiaxaMica =
      initialInputZoom + maxZoomIn + boatDimmensionMica * 0.5f + camProperties.distanceSemiaxaMica;
}

void ExteriorCamera::CreateMarkers() {
  if (!target) return;
  // The target may be a watch point on the ship, in which case its parent carries the markers.
  // They then move and turn with the hull, and their local z is a position along it.
  Transform* ship = target->parent() ? target->parent() : target.get();
  auto make = [ship](const char* name) { return engine::GameObject::Create(name, ship)->transform(); };
  lookAtFocarPosition = make("LookAtFocarPosition");
  lookAtFocarRotation = make("LookAtFocarRotation");
  cameraPositonInBoat = make("CameraPositionInBoat");
  lookAtFocarPosition->SetLocalPosition({0, heightSemiaxaMare, backFocar});
  lookAtFocarRotation->SetLocalPosition({0, heightSemiaxaMare, backFocar});
}

Vector3 ExteriorCamera::OrbitPoint(float angle) const {
  // The rig takes only the target's position, so the heading is worked into the ellipse here. At
  // heading 0, an angle of 90 gives x = 0 and z = -semiaxaMare, straight astern, and an angle of 0
  // gives x = semiaxaMica, abeam.
  const float yaw = target ? -target->eulerAngles().y * kDegToRad : 0.0f;
  const float theta = angle * kDegToRad;
  const float height = lookAtFocarPosition ? lookAtFocarPosition->localPosition().y : heightSemiaxaMare;
  return {semiaxaMica * std::cos(theta) * std::cos(yaw) + semiaxaMare * std::sin(theta) * std::sin(yaw), height,
          -semiaxaMare * std::sin(theta) * std::cos(yaw) + semiaxaMica * std::cos(theta) * std::sin(yaw)};
}

void ExteriorCamera::SetCameraAtStart(float angle) {
  SetCameraPosition();
  // The angle also becomes the one a reset returns to. The camera is placed and aimed at once
  // here, without easing.
  radius = initialRadius = angle;
  if (!rotateAroundTransform) return;
  rotateAroundTransform->SetLocalPosition(OrbitPoint(angle));
  if (lookAtFocarRotation) rotateAroundTransform->LookAt(lookAtFocarRotation->position());
}

void ExteriorCamera::Follow() {
  GenericCameraScript::Follow();
  // Copies the camera's world position to a marker on the ship, whose local z RotateCamera reads.
  // Follow therefore has to run first in a tick, or that value is one tick old.
  if (cameraPositonInBoat && rotateAroundTransform) cameraPositonInBoat->SetPosition(rotateAroundTransform->position());
  if (!target) return;
  const Vector3 rig = transform()->position();
  // Closes part of the gap on each call, 10% at a step of 0.02 s; the clamp stops a long step from
  // overshooting.
  transform()->SetPosition(rig + (target->position() - rig) * Mathf::Clamp01(5 * engine::Time::deltaTime()));
}

void ExteriorCamera::RotateCamera(Vector2 input, Transform*) {
  // A running reset moves the same heights and angle, so drags are ignored until it has finished.
  if (resetPress || !rotateAroundTransform || !lookAtFocarRotation) return;
  const float dt = engine::Time::deltaTime();
  // Tiny drags count as none, but the rest still runs, so the orbit goes on easing and keeps up
  // with the ship's turns.
  const bool moved = glm::length(input) > 0.05f;
  // A vertical drag of 10 degrees raises the camera by 0.48 units. The same drag sideways changes
  // the angle by about -0.69, before inputMultiplier.
  const float ix = moved ? input.x * 0.96f / 20 : 0.0f;
  const float iy = moved ? input.y * 0.96f / -14 : 0.0f;

  // The starting height is the lowest one: with a start of 20 and a maxRotationOnX of 20, the
  // range is 20 to 40.
  heightSemiaxaMare = Mathf::Clamp(heightSemiaxaMare + ix, initialSemiaxaMareHeight,
                                   initialSemiaxaMareHeight + maxRotationOnX);
  heightSemiaxaMica = Mathf::Clamp(heightSemiaxaMica + ix, initialSemiaxaMicaHeight,
                                   initialSemiaxaMicaHeight + maxRotationOnX);

  const float previous = radius;
  // fmod keeps the sign, so radius lies between -360 and 360. Going from 359 to 362 leaves 2,
  // which DeltaAngle turns into a step of 3 and not -357.
  radius = std::fmod(radius + iy * inputMultiplier, 360.0f);
  // Blend the short way round, so crossing 0/360 doesn't swing the camera across the ship.
  const float angle = previous + Mathf::DeltaAngle(previous, radius) * Mathf::Clamp01(10 * dt);

  Transform* orbit = rotateAroundTransform.get();
  const Vector3 toLook = lookAtFocarRotation->position() - orbit->position();
  const Vector3 local = orbit->localPosition();
  orbit->SetLocalPosition(local + (OrbitPoint(angle) - local) * Mathf::Clamp01(2 * dt));
  if (glm::length(toLook) > 1e-5f)
    orbit->SetRotation(glm::slerp(orbit->rotation(), engine::LookRotation(toLook), Mathf::Clamp01(10 * dt)));

  // Comes last, so the marker heights and inputMultiplier it sets take effect on the next call.
  if (cameraPositonInBoat) GetLookAtFocar(cameraPositonInBoat->localPosition().z);
}

float ExteriorCamera::LookHeight(float zPos, float mareHeight, float micaHeight) const {
  // Between the focal points the short axis's height applies. With back at -3, a half-axis of 40
  // and heights of 20 and 6, z = -21.5 gives 18.5 * 20 / 37 = 10, and z = -40 gives the full 20.
  const float back = backFocar, front = frontFocar;
  float h = micaHeight;
  // Off the stern or the bow the height climbs towards the end of the long semi-axis.
  if (zPos < back && back + semiaxaMare > 1e-4f)
    h = std::abs(zPos - back) * mareHeight / (back + semiaxaMare);
  else if (zPos > front && semiaxaMare - front > 1e-4f)
    h = (zPos - front) * mareHeight / (semiaxaMare - front);
  // Just past a focal point the slope starts near 0, so the clamp holds the result at the lower
  // height: z = -5 gives about 1.1, raised to 6. Min and max allow for either height being the
  // larger.
  return Mathf::Clamp(h, std::min(micaHeight, mareHeight), std::max(micaHeight, mareHeight));
}

void ExteriorCamera::GetLookAtFocar(float zPos) {
  const float k = Mathf::Clamp01(10 * engine::Time::deltaTime());
  const float h = LookHeight(zPos, heightSemiaxaMare, heightSemiaxaMica);
  // The aim uses the starting heights and the orbit the dragged ones, so raising the camera makes
  // it look down on the ship instead of lifting the aim with it.
  const float aim = LookHeight(zPos, initialSemiaxaMareHeight, initialSemiaxaMicaHeight);
  const bool beyond = zPos < backFocar || zPos > frontFocar;
  const float focalZ = zPos < backFocar ? backFocar : zPos > frontFocar ? frontFocar : zPos;
  inputMultiplier = beyond ? 4.0f : 1.5f;  // orbiting is faster off the bow and stern

  const Vector3 position = lookAtFocarPosition->localPosition();
  // Both markers share this z, which stays between the focal points and follows the camera along
  // the hull.
  const float z = Blend(position.z, focalZ, k);
  lookAtFocarPosition->SetLocalPosition({position.x, Blend(position.y, h, k), z});
  const Vector3 look = lookAtFocarRotation->localPosition();
  lookAtFocarRotation->SetLocalPosition({look.x, Blend(look.y, aim, k), z});
}

void ExteriorCamera::ZoomCamera(float input) {
  if (resetPress) input = 0;
  // A wheel notch of -0.1 shortens both half-axes by 1 unit. The long one decides when a limit is
  // reached, and the short one is set with it so that their difference stays the same.
  semiaxaMare += input * 10;
  semiaxaMica += input * 10;
  if (semiaxaMare > initialSemiaxaMare + initialInputZoom) {
    semiaxaMare = initialSemiaxaMare + initialInputZoom;
    semiaxaMica = initialSemiaxaMica + initialInputZoom;
  }
  if (semiaxaMare < initialSemiaxaMare - initialInputZoom) {
    semiaxaMare = initialSemiaxaMare - initialInputZoom;
    semiaxaMica = initialSemiaxaMica - initialInputZoom;
  }
}

void ExteriorCamera::ResetCameraPosition(bool doubleTap) {
  if (!doubleTap || resetPress) return;
  // Set before the coroutine starts, so another double tap can't start a second one.
  resetPress = true;
  StartCoroutine(ResetRoutine());
}

bool ExteriorCamera::AtInitialValues() const {
  // The exact comparison relies on MoveTowards ending on the goal itself and not merely near it.
  return semiaxaMica == initialSemiaxaMica && semiaxaMare == initialSemiaxaMare &&
         heightSemiaxaMica == initialSemiaxaMicaHeight && heightSemiaxaMare == initialSemiaxaMareHeight &&
         radius == initialRadius;
}

engine::Routine ExteriorCamera::ResetRoutine() {
  while (!AtInitialValues()) {
    // One step serves both units and degrees, so values with less to cover arrive first and wait.
    // resetSpeed has to be above 0, or the loop never ends and drags stay blocked.
    const float step = resetSpeed * engine::Time::deltaTime();
    semiaxaMica = Mathf::MoveTowards(semiaxaMica, initialSemiaxaMica, step);
    semiaxaMare = Mathf::MoveTowards(semiaxaMare, initialSemiaxaMare, step);
    heightSemiaxaMica = Mathf::MoveTowards(heightSemiaxaMica, initialSemiaxaMicaHeight, step);
    heightSemiaxaMare = Mathf::MoveTowards(heightSemiaxaMare, initialSemiaxaMareHeight, step);
    radius = Mathf::MoveTowards(radius, initialRadius, step);
    co_await engine::NextFrame{};
  }
  resetPress = false;
}

void ExteriorCamera::SetCameraPosition() {
  // Jumps straight to the target, where Follow would ease towards it.
  if (target) transform()->SetPosition(target->position());
}
