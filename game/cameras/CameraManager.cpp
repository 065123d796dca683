/*
 * Builds the list of usable cameras from a ship's entries, switches between them and forwards
 * calls to the active one. InitializeCameraManager has to run first; until then, or when no entry
 * is usable, activeCamera is empty and the forwarding methods do nothing. The list, maxCameras,
 * currentCamera and activeCamera change together, so that an index below maxCameras is always
 * valid in allCameras.
 */
#include "game/cameras/CameraManager.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/cameras/GenericCameraScript.h"

using engine::Log;
using engine::Transform;

REGISTER_COMPONENT(CameraManager);

void CameraManager::InitializeCameraManager(Transform* target, const std::vector<BoatCamera>& boatCameras,
                                            int defaultCamera, QualityLevel qualityLevel, Transform* listenerHolder,
                                            const CameraProperties& cameraProperties, float boatDimmensionMare,
                                            float boatDimmensionMica, float backFocar, float frontFocar) {
  audioListener = listenerHolder;
  allCameras.clear();
  // The list grows as the loop runs, which lets TakeCamera compare each entry with those already
  // accepted. Rejected entries leave no gap, so a camera's index can be lower than its place in
  // the ship's list.
  for (size_t i = 0; i < boatCameras.size(); ++i)
    if (GenericCameraScript* script = TakeCamera(boatCameras[i], i)) allCameras.emplace_back(script);
  maxCameras = int(allCameras.size());
  if (maxCameras == 0) {
    Log::Error("CameraManager: the ship has no usable camera; the voyage goes on without a view.");
    return;
  }
  for (auto& camera : allCameras)
    camera->InitializeCamera(target, qualityLevel, listenerHolder, cameraProperties, boatDimmensionMare,
                             boatDimmensionMica, backFocar, frontFocar);
  // An index out of range is pulled to the nearest camera: 5 with three cameras becomes 2. The
  // start angle comes last, since it goes to the active camera and needs it initialized.
  SwitchCamera(std::clamp(defaultCamera, 0, maxCameras - 1));
  activeCamera->SetCameraAtStart(90);
}

// The camera templates wait, switched off, inside the ship's visual; each is moved
// under the part of the ship it belongs to (or into the world) and woken.
GenericCameraScript* CameraManager::TakeCamera(const BoatCamera& entry, size_t index) {
  const std::string where = "CameraManager: camera " + std::to_string(index + 1) + " of the ship's list";
  engine::GameObject* object = entry.camera.get();
  GenericCameraScript* script = object ? object->GetComponent<GenericCameraScript>() : nullptr;
  if (!script) {
    Log::Error(where + (object ? " ('" + object->name() + "') has no camera script" : " names no object"));
    return nullptr;
  }
  // A script listed twice would be initialized twice and would take two steps in the cycle, so
  // only its first entry counts.
  const bool taken = std::any_of(allCameras.begin(), allCameras.end(), [&](auto& c) { return c.get() == script; });
  if (taken) {
    Log::Error(where + " repeats '" + object->name() + "'");
    return nullptr;
  }
  // The object is placed under its parent before it is activated, so it wakes in its final place
  // in the hierarchy.
  object->transform()->SetParent(entry.parentObject.get(), false);
  object->SetActive(true);
  return script;
}

void CameraManager::SwitchCamera(int newCamera) {
  // With no cameras maxCameras is 0, so this turns down every number and the indexing below can't
  // go out of range.
  if (newCamera < 0 || newCamera >= maxCameras) {
    Log::Warning("CameraManager: there is no camera " + std::to_string(newCamera + 1) + "; the view stays.");
    return;
  }
  // All cameras go off before the chosen one goes on, which keeps two from being on at once.
  // Choosing the current camera again turns it off and on.
  for (auto& camera : allCameras)
    if (camera) camera->EnableCamera(false);
  currentCamera = newCamera;
  activeCamera = allCameras[size_t(newCamera)];
  if (activeCamera) activeCamera->EnableCamera(true);
}

void CameraManager::NextCamera() {
  // Steps past the last camera back to the first: with three cameras, 2 leads to 0. The check also
  // prevents a remainder by zero.
  if (maxCameras > 0) SwitchCamera((currentCamera + 1) % maxCameras);
}

void CameraManager::SetCameraAtStart(float angle) {
  if (activeCamera) activeCamera->SetCameraAtStart(angle);
}

void CameraManager::UpdateCamera() {
  // The cameras that are off follow too, so they are already in place when switched to.
  for (auto& camera : allCameras)
    if (camera) camera->Follow();
}

void CameraManager::RotateCamera(engine::Vector2 input, Transform* target) {
  if (activeCamera) activeCamera->RotateCamera(input, target);
}

void CameraManager::ZoomCamera(float input) {
  if (activeCamera) activeCamera->ZoomCamera(input);
}

void CameraManager::ResetCameraPosition(bool doubleTap) {
  if (activeCamera) activeCamera->ResetCameraPosition(doubleTap);
}

void CameraManager::SetCameraPosition() {
  if (activeCamera) activeCamera->SetCameraPosition();
}

void CameraManager::StartCameraShake() {
  if (activeCamera) activeCamera->StartShake();
}

engine::Camera* CameraManager::GetActiveCamera() const {
  // Null when no camera is active, so callers have to check the result.
  return activeCamera ? activeCamera->myCamera.get() : nullptr;
}

Transform* CameraManager::GetActiveCameraTransform() const {
  engine::Camera* camera = GetActiveCamera();
  return camera ? camera->transform() : nullptr;
}

bool CameraManager::IsInteriorCamera() const { return activeCamera && activeCamera->IsInteriorCamera(); }

bool CameraManager::IsFixedCamera() const { return activeCamera && activeCamera->IsFixedCamera(); }

void CameraManager::ChangeTarget(Transform* target) {
  if (activeCamera) activeCamera->SetTarget(target);
}

void CameraManager::DestroyAllCameras() {
  // Cameras can be parented outside the ship, so destroying the ship alone wouldn't remove them
  // all. The manager destroys itself at the end; callers must drop their reference and add a new
  // one for the next ship.
  for (auto& camera : allCameras)
    if (camera) engine::Destroy(camera->gameObject());
  allCameras.clear();
  activeCamera.reset();
  maxCameras = 0;
  engine::Destroy(this);
}
