#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "game/harbor/CameraHarborProperties.h"
#include "game/harbor/CameraPosition.h"

namespace engine {
class Object;
}

// The harbor's orbiting camera: it runs on an ellipse round the ship shown, aims
// along the hull between the ship's focal points, follows the player's drag within
// the asset's limits, and glides between the three framings.
class ShowcaseCamera {
 public:
  CameraHarborProperties camProperties;
  CameraPosition currentCameraPosition = CameraPosition::Default;

  // The ellipse; radius is the orbit angle in degrees (0 abeam to starboard, 90
  // astern, 180 abeam to port, 270 ahead).
  float radius = 220;
  float semiaxaMare = 0, semiaxaMica = 0;
  float heightSemiaxaMare = 0, heightSemiaxaMica = 0;
  float backFocar = 0, frontFocar = 0;
  float lookAtPointHeight = 0;

  float initialSemiaxaMare = 0, initialSemiaxaMica = 0;
  float initialSemiaxaMareHeight = 0, initialSemiaxaMicaHeight = 0;
  float maxRotationOnX = 0;
  float defaultAngle = 220, textAngle = 20, frontAngleLimit = 250, backAngleLimit = 100;
  float defaultLookAtPointHeight = 0, defaultBackFocarZ = 0;
  float maxZoomOut = 6, initialInputZoom = 3;
  float boatDimmensionMare = 0, boatDimmensionMica = 0;

  // Frames a newly shown ship. Focal points are along the ship's length in its own
  // units (the hull models are built at scale 1, so they are world units too).
  void SetupCamera(const CameraHarborProperties& properties, engine::Transform* camera, engine::Transform* ship,
                   engine::Transform* boatPoint, float length, float beam, float backFocalPoint);
  void SetCameraAtStart();
  // One frame: drag is the touch input's (vertical, horizontal) vector.
  void UpdateCamera(const engine::Vector2& drag, float frameTime);
  // Glides the seven ellipse values to the framing over half a second.
  void MoveCameraInPosition(CameraPosition posEnum, engine::Object* owner);

  // The world point on the ellipse at orbit angle r.
  engine::Vector3 EllipsePoint(float r) const;
  void RotateCamera(const engine::Vector2& drag, float frameTime);
  bool ready() const { return bool(camera_) && bool(target_); }

 private:
  void GetLookAtFocar(float zPos, float frameTime);

  engine::Ref<engine::Transform> camera_;
  engine::Ref<engine::Transform> target_;
  engine::Ref<engine::Transform> boatPoint_;
  engine::Ref<engine::Transform> lookAtFocarPosition_;
  engine::Ref<engine::Transform> lookAtFocarRotation_;
  engine::Ref<engine::Transform> cameraPositionInBoat_;
};
