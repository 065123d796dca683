/*
 * Gives each camera its base behaviour: render distances per layer, an audio listener carried
 * along with the lens, and a short shake. Initialization sets the distances and stores the
 * listener; Follow then moves the listener every tick and, while a shake runs, displaces the lens
 * around its stored rest position. StartShake must record that position before the first displaced
 * tick, since the end of the shake puts the lens back there.
 */
#include "game/cameras/GenericCameraScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/resources/FieldVisitor.h"

using engine::Transform;
using engine::Vector3;

// Only the wiring and tuning values are visited; the target, listener and shake progress are
// runtime state and are left out.
void GenericCameraScript::Fields(engine::FieldVisitor& v) {
  v.Field("myCamera", myCamera);
  v.Field("rotateAroundTransform", rotateAroundTransform);
  v.Field("lowDistanceToView", lowDistanceToView);
  v.Field("mediumDistanceToView", mediumDistanceToView);
  v.Field("highDistanceToView", highDistanceToView);
  v.Field("shakeDivisor", shakeDivisor);
}

// The target is not stored here, so it has to arrive through SetTarget.
void GenericCameraScript::InitializeCamera(Transform*, QualityLevel qualityLevel, Transform* listenerHolder,
                                           const CameraProperties&, float, float, float, float) {
  SetCameraLayers(qualityLevel);
  KeepListener(listenerHolder);
}

// Small, medium and large props fade out at their own distances; every other layer
// is drawn as far as the lens reaches. The same on every quality level.
void GenericCameraScript::SetCameraLayers(QualityLevel) {
  // Starting from zeros clears earlier limits, and a zero entry means the layer is culled at the
  // lens's far plane.
  cullingDistances.assign(engine::Camera::kLayerCount, 0.0f);
  const std::pair<const char*, float> limits[] = {
      {"PropsSmall", lowDistanceToView},     {"NonReflectedSmall", lowDistanceToView},
      {"PropsMedium", mediumDistanceToView}, {"NonReflectedMedium", mediumDistanceToView},
      {"PropsLarge", highDistanceToView},    {"NonReflectedLarge", highDistanceToView}};
  // A layer name the project does not define gives a negative index and is skipped.
  for (const auto& [layer, distance] : limits)
    if (int index = engine::LayerMask::NameToLayer(layer); index >= 0) cullingDistances[size_t(index)] = distance;
  if (myCamera) myCamera->layerCullDistances = cullingDistances;
}

void GenericCameraScript::SetTarget(Transform* newTarget) { target = newTarget; }

void GenericCameraScript::EnableCamera(bool enable) {
  if (myCamera) myCamera->SetEnabled(enable);
}

void GenericCameraScript::Follow() {
  if (!myCamera) return;
  Transform* lens = myCamera->transform();
  if (audioListener) {
    audioListener->SetPosition(lens->position());
    audioListener->SetRotation(lens->rotation());
  }
  if (!shakeCamera) return;
  // The tick that passes the time limit still displaces the lens, then restores it below in the
  // same call, so no offset is left behind.
  ShakeCamera();
  shakeTime += engine::Time::deltaTime();  // the physics step inside one
  if (shakeTime > kShakeDuration) {
    shakeCamera = false;
    lens->SetLocalPosition(originalCamPosition);
  }
}

void GenericCameraScript::SetOriginalCamPosition() {
  if (myCamera) originalCamPosition = myCamera->transform()->localPosition();
}

void GenericCameraScript::ShakeCamera() {
  // The offset is added to the rest position, not the current one, so ticks do not accumulate
  // drift; a divisor of 20 keeps the lens within 0.05 units of rest.
  if (myCamera && shakeDivisor > 0)
    myCamera->transform()->SetLocalPosition(originalCamPosition + engine::Random::insideUnitSphere() / shakeDivisor);
}

void GenericCameraScript::StartShake() {
  // A second hit during a shake is ignored, because recording the position now would take a
  // displaced lens as its rest place.
  if (shakeCamera) return;
  shakeTime = 0;
  shakeCamera = true;
  SetOriginalCamPosition();
}

void GenericCameraScript::KeepListener(Transform* listenerHolder) { audioListener = listenerHolder; }
