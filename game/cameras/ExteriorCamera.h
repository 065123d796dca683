#pragma once
#include "game/cameras/GenericCameraScript.h"

// The orbit camera: it travels on an ellipse round the hull, long along the ship and
// narrow across it, higher off the bow and stern than abeam, and looks at a point
// that slides between the two focal points of the hull. The rig keeps world axes;
// the ship's heading enters only through the orbit point.
class ExteriorCamera : public GenericCameraScript {
 public:
  engine::Ref<engine::Transform> lookAtFocarPosition;
  engine::Ref<engine::Transform> lookAtFocarRotation;
  engine::Ref<engine::Transform> cameraPositonInBoat;
  float heightSemiaxaMare = 0;
  float heightSemiaxaMica = 0;
  float maxZoomIn = 3;
  float maxZoomOut = 6;
  float resetSpeed = 100;
  float semiaxaMare = 0;
  float semiaxaMica = 0;
  float backFocar = 0;
  float frontFocar = 0;
  float initialInputZoom = 0;
  float radius = 90;  // orbit angle, degrees; 90 is astern
  float initialRadius = 90;
  float inputMultiplier = 1;
  float maxRotationOnX = 0;
  float initialSemiaxaMicaHeight = 0;
  float initialSemiaxaMareHeight = 0;
  float initialSemiaxaMica = 0;
  float initialSemiaxaMare = 0;
  float boatDimmensionMare = 0;
  float boatDimmensionMica = 0;
  CameraProperties camProperties;

  ExteriorCamera() { shakeDivisor = 20; }
  void Fields(engine::FieldVisitor& v) override;
  void OnDestroy() override;

  void InitializeCamera(engine::Transform* target, QualityLevel qualityLevel, engine::Transform* listenerHolder,
                        const CameraProperties& camProperties, float boatDimmensionMare, float boatDimmensionMica,
                        float backFocar, float frontFocar) override;
  void SetCameraAtStart(float angle) override;
  void Follow() override;
  void ResetCameraPosition(bool doubleTap) override;
  void RotateCamera(engine::Vector2 input, engine::Transform* target) override;
  void ZoomCamera(float input) override;
  void SetCameraPosition() override;

  // The orbit transform's place relative to the rig for an orbit angle (degrees).
  engine::Vector3 OrbitPoint(float angle) const;
  // The look height for a fore-and-aft position zPos (ship coordinates), between the
  // abeam height (between the focal points) and the bow/stern height.
  float LookHeight(float zPos, float mareHeight, float micaHeight) const;

 private:
  void SetupCamera(float boatMare, float boatMica, float boatBackFocar);
  void UpdateCameraProperties();
  void CreateMarkers();
  void GetLookAtFocar(float zPos);
  bool AtInitialValues() const;
  engine::Routine ResetRoutine();
};
