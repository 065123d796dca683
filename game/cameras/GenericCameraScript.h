#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/cameras/CameraProperties.h"
#include "game/core/enums/QualityLevel.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

// What every voyage camera shares: the lens it drives, the transform it follows, the
// per-layer render distances, the shared audio listener it carries and the shake
// after a collision. The kinds override the moves they make.
class GenericCameraScript : public engine::Component {
 public:
  static constexpr float kShakeDuration = 0.4f;

  engine::Ref<engine::Camera> myCamera;
  engine::Ref<engine::Transform> target;
  // The gimbal or orbit transform that carries myCamera.
  engine::Ref<engine::Transform> rotateAroundTransform;
  bool resetPress = false;
  engine::Ref<engine::Transform> audioListener;
  std::vector<float> cullingDistances;
  float lowDistanceToView = 35;
  float mediumDistanceToView = 100;
  float highDistanceToView = 600;
  engine::Vector3 originalCamPosition{0, 0, 0};
  bool shakeCamera = false;
  float shakeTime = 0;
  // The shake moves the lens by up to 1/shakeDivisor; 0 keeps it still.
  float shakeDivisor = 0;

  void Fields(engine::FieldVisitor& v) override;

  virtual void InitializeCamera(engine::Transform* target, QualityLevel qualityLevel, engine::Transform* listenerHolder,
                                const CameraProperties& camProperties, float boatDimmensionMare,
                                float boatDimmensionMica, float backFocar, float frontFocar);
  virtual void SetCameraLayers(QualityLevel qualityLevel);
  virtual void SetTarget(engine::Transform* newTarget);
  virtual void EnableCamera(bool enable);
  virtual void SetCameraAtStart(float /*angle*/) {}
  // Once per physics tick, for every camera of the set.
  virtual void Follow();
  virtual bool IsInteriorCamera() const { return false; }
  virtual bool IsFixedCamera() const { return false; }
  virtual void ResetCameraPosition(bool /*doubleTap*/) {}
  virtual void RotateCamera(engine::Vector2 /*input*/, engine::Transform* /*target*/) {}
  virtual void ZoomCamera(float /*input*/) {}
  virtual void SetCameraPosition() {}
  engine::Vector3 GetOriginalCamPosition() const { return originalCamPosition; }
  void SetOriginalCamPosition();
  virtual void ShakeCamera();
  // A collision: shake for a moment unless already shaking.
  void StartShake();

 protected:
  void KeepListener(engine::Transform* listenerHolder);
};
