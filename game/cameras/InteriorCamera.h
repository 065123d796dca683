#pragma once
#include "engine/math/Quaternion.h"
#include "game/cameras/GenericCameraScript.h"

// The view from the wheelhouse over the bow: drags turn it within the bridge's pitch
// and yaw limits; a double tap turns it back to straight ahead.
class InteriorCamera : public GenericCameraScript {
 public:
  // Identity is reached when |dot| with it exceeds this.
  static constexpr float kIdentityDot = 0.999999f;

  float resetSpeed = 0.5f;  // seconds the re-centring takes
  float upLimit = -44;
  float downLimit = 34;
  float leftLimit = -45;
  float rightLimit = 28;
  float xVal = 0;  // pitch, degrees
  float yVal = 0;  // yaw, degrees

  InteriorCamera() { shakeDivisor = 40; }

  void InitializeCamera(engine::Transform* target, QualityLevel qualityLevel, engine::Transform* listenerHolder,
                        const CameraProperties& camProperties, float boatDimmensionMare, float boatDimmensionMica,
                        float backFocar, float frontFocar) override;
  void ResetCameraPosition(bool doubleTap) override;
  void RotateCamera(engine::Vector2 input, engine::Transform* target) override;
  bool IsInteriorCamera() const override { return true; }

  // Degrees between a rotation and the identity; 0 within the tolerance.
  static float AngleToIdentity(const engine::Quaternion& q);

 private:
  void ApplyRotation();
  engine::Routine ResetRoutine();
};
