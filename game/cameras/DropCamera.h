#pragma once
#include "game/cameras/GenericCameraScript.h"

// A camera left in the world, off the ship's port bow, that watches the ship sail by;
// once the ship is far enough past it jumps ahead again. It waits far enough off the
// ship's track that the whole hull stays in the middle of the picture as it passes,
// clear of the panels at either side of the screen.
class DropCamera : public GenericCameraScript {
 public:
  // Where it waits, from the ship: to port, ahead, and its height above the sea.
  float sideDistance = 7;
  float aheadDistance = 25;
  float height = 8;
  // Beyond this distance from the ship it waits ahead again.
  float replaceDistance = 30;

  void Fields(engine::FieldVisitor& v) override;
  void InitializeCamera(engine::Transform* target, QualityLevel qualityLevel, engine::Transform* listenerHolder,
                        const CameraProperties& camProperties, float boatDimmensionMare, float boatDimmensionMica,
                        float backFocar, float frontFocar) override;
  void Follow() override;
  bool IsFixedCamera() const override { return true; }

  // The share of the half-picture the hull may fill either side of the middle.
  static constexpr float clearShare = 0.4f;
  // The nearest the ship may pass, for its length and this lens on this screen.
  float ClearSideDistance() const;

 private:
  void PlaceAhead();

  float boatLength_ = 0;
};
