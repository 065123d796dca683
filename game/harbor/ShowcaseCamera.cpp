/*
 * Keeps the camera's orbit as plain numbers (angle, two semi-axes, two heights, focal points) and
 * turns them into a pose each frame. SetupCamera must come first: it fills those numbers and makes
 * the three markers under the ship that the other steps read. SetCameraAtStart then jumps to the
 * pose, while UpdateCamera eases towards it through RotateCamera and GetLookAtFocar.
 * MoveCameraInPosition only tweens the shared numbers, so a change of framing shows through the
 * per-frame code.
 */
#include "game/harbor/ShowcaseCamera.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"

namespace {

constexpr float kDeadZone = 0.05f;
constexpr float kDragFactor = 0.96f / 20.0f;
constexpr float kGlideTime = 0.5f;
constexpr float kDegrees = 3.14159265358979f / 180.0f;

// A child of the ship, so its local position is in the hull's own axes and it turns and moves with
// the ship.
engine::Transform* Marker(const char* name, engine::Transform* ship, const engine::Vector3& local) {
  engine::Transform* t = engine::GameObject::Create(name, ship)->transform();
  t->SetLocalPosition(local);
  return t;
}

}  // namespace

void ShowcaseCamera::SetupCamera(const CameraHarborProperties& properties, engine::Transform* camera,
                                 engine::Transform* ship, engine::Transform* boatPoint, float length, float beam,
                                 float backFocalPoint) {
  camProperties = properties;
  camera_ = camera;
  target_ = ship;
  boatPoint_ = boatPoint;
  boatDimmensionMare = length;
  boatDimmensionMica = beam;
  maxZoomOut = properties.maxZoomOut;
  initialInputZoom = maxZoomOut * 0.5f;
  initialSemiaxaMareHeight = properties.heightSemiaxaMare;
  initialSemiaxaMicaHeight = properties.heightSemiaxaMica;
  maxRotationOnX = properties.maxRotationsOnX;
  // Half the zoom range, half the hull and the asset's distance add up: maxZoomOut 6, length 200
  // and distance 40 give 3 + 100 + 40 = 143.
  initialSemiaxaMare = initialInputZoom + length * 0.5f + properties.distanceSemiaxaMare;
  initialSemiaxaMica = initialInputZoom + beam * 0.5f + properties.distanceSemiaxaMica;
  defaultAngle = properties.defaultAngle;
  textAngle = properties.textAngle;
  frontAngleLimit = properties.frontAngleLimit;
  backAngleLimit = properties.backAngleLimit;
  heightSemiaxaMare = initialSemiaxaMareHeight;
  heightSemiaxaMica = initialSemiaxaMicaHeight;
  backFocar = backFocalPoint;
  frontFocar = -backFocalPoint;
  defaultBackFocarZ = backFocalPoint;
  lookAtPointHeight = defaultLookAtPointHeight = properties.lookAtPointHeight;
  lookAtFocarPosition_ = Marker("LookAtFocarPosition", ship, {0, heightSemiaxaMare, frontFocar});
  lookAtFocarRotation_ = Marker("LookAtFocarRotation", ship, {0, lookAtPointHeight, frontFocar});
  cameraPositionInBoat_ = Marker("CameraPositionInBoat", ship, {0, 0, 0});
  radius = defaultAngle;
  semiaxaMare = initialSemiaxaMare;
  semiaxaMica = initialSemiaxaMica;
  // Reset with the numbers, since MoveCameraInPosition ignores a request for the framing it
  // believes is current.
  currentCameraPosition = CameraPosition::Default;
}

// Works out the point in the boat point's axes, then turns it by that point's yaw and adds its
// position; without a boat point the ellipse lies unturned about the origin. The height is left 0,
// and callers put in the position marker's.
engine::Vector3 ShowcaseCamera::EllipsePoint(float r) const {
  const float x = semiaxaMica * std::cos(r * kDegrees);
  const float z = -semiaxaMare * std::sin(r * kDegrees);
  const float yaw = boatPoint_ ? boatPoint_->eulerAngles().y * kDegrees : 0;
  const engine::Vector3 centre = boatPoint_ ? boatPoint_->position() : engine::Vector3(0);
  return {centre.x + x * std::cos(yaw) + z * std::sin(yaw), 0, centre.z + z * std::cos(yaw) - x * std::sin(yaw)};
}

// Places the camera with no easing, so a new ship is not approached from the last pose. Relies on
// the angle and markers from SetupCamera.
void ShowcaseCamera::SetCameraAtStart() {
  if (!ready()) return;
  engine::Vector3 p = EllipsePoint(radius);
  p.y = lookAtFocarPosition_->position().y;
  camera_->SetPosition(p);
  camera_->LookAt(lookAtFocarRotation_->position());
}

void ShowcaseCamera::UpdateCamera(const engine::Vector2& drag, float frameTime) {
  if (!ready()) return;
  // Setting the world position makes the marker's local z the camera's place along the hull. It is
  // taken before RotateCamera moves the camera, so the aim works from the pose at the start of the
  // frame.
  cameraPositionInBoat_->SetPosition(camera_->position());
  RotateCamera(drag, frameTime);
}

// The angle and heights take the drag even when there is no camera to move; only the easing needs
// ready(). A drag of 10 adds 0.48 to the heights or takes 0.48 degrees off the angle.
void ShowcaseCamera::RotateCamera(const engine::Vector2& drag, float frameTime) {
  const float dh = std::abs(drag.x) > kDeadZone ? drag.x * kDragFactor : 0;
  heightSemiaxaMare += dh;
  heightSemiaxaMica += dh;
  // Only the default framing holds the heights between their initial value and maxRotationOnX
  // above it; the other framings set heights of their own, which this range could cut off.
  if (currentCameraPosition == CameraPosition::Default) {
    heightSemiaxaMica = engine::Mathf::Clamp(heightSemiaxaMica, initialSemiaxaMicaHeight, initialSemiaxaMicaHeight + maxRotationOnX);
    heightSemiaxaMare = engine::Mathf::Clamp(heightSemiaxaMare, initialSemiaxaMareHeight, initialSemiaxaMareHeight + maxRotationOnX);
  }
  const float da = std::abs(drag.y) > kDeadZone ? drag.y * -kDragFactor : 0;
  const float r0 = radius;
  // Wrapped before it is limited: with limits 100 and 250, 249.9 + 0.48 becomes 250.
  const float r1 = engine::Mathf::Clamp(std::fmod(r0 + da, 360.0f), backAngleLimit, frontAngleLimit);
  radius = r1;
  if (!ready()) return;
  // The goal covers only part of this frame's turn, a sixth at 1/60 s, though radius already holds
  // all of it. Clamp01 keeps a long frame from overshooting.
  const float r = r0 + (r1 - r0) * engine::Mathf::Clamp01(10 * frameTime);
  const engine::Vector3 from = camera_->position();
  const engine::Vector3 toAim = lookAtFocarRotation_->position() - from;
  engine::Vector3 goal = EllipsePoint(r);
  goal.y = lookAtFocarPosition_->position().y;
  camera_->SetPosition(from + (goal - from) * engine::Mathf::Clamp01(2 * frameTime));
  // Normalizing a vector of no length would give an unusable rotation, so the camera keeps its own
  // when it sits on the aim point.
  if (glm::dot(toAim, toAim) > 1e-8f) {
    const engine::Quaternion aim = engine::LookRotation(glm::normalize(toAim));
    camera_->SetRotation(glm::slerp(camera_->rotation(), aim, engine::Mathf::Clamp01(2 * frameTime)));
  }
  GetLookAtFocar(cameraPositionInBoat_->localPosition().z, frameTime);
}

// Between the focal points the height is heightSemiaxaMica; beyond them it grows with distance up
// to heightSemiaxaMare at the ellipse's tip. With backFocar -30, semiaxaMare 80 and heights 20 and
// 10, z -67.5 gives 37.5 * 20 / 50 = 15.
void ShowcaseCamera::GetLookAtFocar(float zPos, float frameTime) {
  float h = heightSemiaxaMica;
  if (zPos < backFocar) {
    h = std::abs(zPos - backFocar) * heightSemiaxaMare / (backFocar + semiaxaMare);
  } else if (zPos > frontFocar) {
    h = (zPos - frontFocar) * heightSemiaxaMare / (semiaxaMare - frontFocar);
  }
  // Just past a focal point the slope starts from 0, so the lower limit keeps the height from
  // dropping there.
  if (h < heightSemiaxaMica) h = heightSemiaxaMica;
  else if (h > heightSemiaxaMare) h = heightSemiaxaMare;
  const float zT = zPos < backFocar ? backFocar : zPos > frontFocar ? frontFocar : zPos;
  const float t = engine::Mathf::Clamp01(10 * frameTime);
  const engine::Vector3 p = lookAtFocarPosition_->localPosition();
  const engine::Vector3 moved{p.x, engine::Mathf::Lerp(p.y, h, t), engine::Mathf::Lerp(p.z, zT, t)};
  lookAtFocarPosition_->SetLocalPosition(moved);
  // The aim shares the eased z but keeps its own height, so the camera looks square at the hull
  // between the focal points and at the nearer one beyond them.
  lookAtFocarRotation_->SetLocalPosition({0, lookAtPointHeight, moved.z});
}

void ShowcaseCamera::MoveCameraInPosition(CameraPosition posEnum, engine::Object* owner) {
  if (posEnum == currentCameraPosition) return;
  currentCameraPosition = posEnum;
  const CameraHarborProperties& p = camProperties;
  struct Goal {
    float radius, mare, mica, heightMare, heightMica, lookAt, back;
  };
  // Filled by position, so the values must follow the order of Goal's fields. Body and Flag use
  // one height for both axes, which makes GetLookAtFocar's height constant all round the ship.
  Goal goal{defaultAngle, initialSemiaxaMare, initialSemiaxaMica, p.heightSemiaxaMare, p.heightSemiaxaMica,
            defaultLookAtPointHeight, defaultBackFocarZ};
  if (posEnum == CameraPosition::Body) {
    goal = {textAngle, boatDimmensionMare * 0.5f + p.textDistance, p.textDistance + boatDimmensionMica * 0.5f,
            p.textHeight, p.textHeight, p.textLookAtPointHeight, defaultBackFocarZ};
  } else if (posEnum == CameraPosition::Flag) {
    goal = {p.flagAngle, initialSemiaxaMare + p.flagDistance, p.flagDistance + boatDimmensionMica * 0.5f,
            p.flagHeight, p.flagHeight, p.flagLookAtPointHeight, p.backFocarZ};
  }
  // The tween writes straight into the member through the reference, so this camera must outlive
  // the half second.
  auto glide = [owner](float from, float to, float& sink) {
    engine::Tween::ValueTo(owner, from, to, kGlideTime, [&sink](float v) { sink = v; });
  };
  glide(radius, goal.radius, radius);
  glide(semiaxaMare, goal.mare, semiaxaMare);
  glide(semiaxaMica, goal.mica, semiaxaMica);
  glide(initialSemiaxaMareHeight, goal.heightMare, heightSemiaxaMare);
  glide(initialSemiaxaMicaHeight, goal.heightMica, heightSemiaxaMica);
  glide(lookAtPointHeight, goal.lookAt, lookAtPointHeight);
  glide(backFocar, goal.back, backFocar);
}
