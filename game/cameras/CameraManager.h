#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/cameras/BoatCamera.h"
#include "game/cameras/CameraProperties.h"
#include "game/core/enums/QualityLevel.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

class GenericCameraScript;

// The ship's set of voyage cameras: builds it from the ship visual's camera list,
// keeps exactly one camera on, steps through them, and hands the gestures and the
// ticks to the one that is on (following goes to all of them).
class CameraManager : public engine::Component {
 public:
  engine::Ref<GenericCameraScript> activeCamera;
  std::vector<engine::Ref<GenericCameraScript>> allCameras;
  int currentCamera = 0;
  int maxCameras = 0;
  engine::Ref<engine::Transform> audioListener;

  void InitializeCameraManager(engine::Transform* target, const std::vector<BoatCamera>& boatCameras,
                               int defaultCamera, QualityLevel qualityLevel, engine::Transform* listenerHolder,
                               const CameraProperties& cameraProperties, float boatDimmensionMare,
                               float boatDimmensionMica, float backFocar, float frontFocar);
  void SwitchCamera(int newCamera);
  void NextCamera();
  void SetCameraAtStart(float angle);
  // Each physics tick: every camera follows, in list order.
  void UpdateCamera();
  void RotateCamera(engine::Vector2 input, engine::Transform* target);
  void ZoomCamera(float input);
  void ResetCameraPosition(bool doubleTap);
  void SetCameraPosition();
  void StartCameraShake();

  engine::Camera* GetActiveCamera() const;
  GenericCameraScript* GetActiveCameraScript() const { return activeCamera.get(); }
  engine::Transform* GetActiveCameraTransform() const;
  bool IsInteriorCamera() const;
  bool IsFixedCamera() const;
  // The camera's number as the player sees it, from 1.
  int GetIntCurrentCamera() const { return currentCamera + 1; }
  void ChangeTarget(engine::Transform* target);
  // Destroys every camera and then this manager (before the ship is replaced).
  void DestroyAllCameras();

 private:
  GenericCameraScript* TakeCamera(const BoatCamera& entry, size_t index);
};
