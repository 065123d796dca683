#pragma once
#include "game/cameras/GenericCameraScript.h"

// A look-around camera standing on deck: drags turn it, the pitch kept within the
// ship's deck limits, the heading free all the way round.
class ExteriorDeckCamera : public GenericCameraScript {
 public:
  float resetSpeed = 0.5f;
  float upLimit = -44;
  float downLimit = 34;
  float xVal = 0;  // pitch, degrees
  float yVal = 0;  // yaw, degrees

  ExteriorDeckCamera() { shakeDivisor = 10; }

  void InitializeCamera(engine::Transform* target, QualityLevel qualityLevel, engine::Transform* listenerHolder,
                        const CameraProperties& camProperties, float boatDimmensionMare, float boatDimmensionMica,
                        float backFocar, float frontFocar) override;
  void RotateCamera(engine::Vector2 input, engine::Transform* target) override;
};
