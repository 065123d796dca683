#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "game/cameras/CameraProperties.h"
#include "game/controls/InputProperties.h"
#include "game/core/enums/PrecipitationLevel.h"
#include "game/core/enums/QualityLevel.h"
#include "game/core/save/SavedProperties.h"
#include "game/ship/BoatProperties.h"
#include "game/ship/DamageManager.h"
#include "game/ship/FuelManager.h"
#include "game/ship/InputLimitation.h"

namespace engine {
class Camera;
class Rigidbody;
}  // namespace engine
class BoatVisual;
class SoundLoaderManager;

// The physical ship on the root of its engine template: turns the levers and helm
// into RPM, rudder angles and forces on the rigid body once per physics tick, keeps
// the ship level at the waterline, owns its fuel tank and hull, and tells its visual
// what the ship is doing.
class BoatEngine : public engine::Component {
 public:
  static constexpr float kMetresPerSecondToKmh = 3.6f;  // speeds are shown and scaled in km/h
  // Template data: the handling and camera assets by resource path, loaded on Awake.
  std::string boatPropertiesPath;
  std::string cameraPropertiesPath;
  BoatProperties boatProperties;
  CameraProperties cameraProperties;

  // Template reference points.
  engine::Ref<engine::Transform> centerOfMass;
  engine::Ref<engine::Transform> rudderFront;  // bow propulsion unit, swings opposite to the stern one
  engine::Ref<engine::Transform> rudderBack;
  engine::Ref<engine::Transform> frontEngine;  // bow thruster
  engine::Ref<engine::Transform> backEngine;   // stern thruster
  engine::Ref<engine::Transform> watchPoint;
  engine::Ref<engine::Transform> frontPoint, backPoint, leftPoint, rightPoint;
  engine::Ref<engine::Transform> frontFocar, backFocar;

  // Run-time references.
  engine::Ref<SoundLoaderManager> soundLoader;
  engine::Ref<engine::Rigidbody> rb;
  engine::Ref<BoatVisual> boatVisual;
  std::unique_ptr<FuelManager> fuelManager;
  std::unique_ptr<DamageManager> damageManager;
  InputLimitation inputLimitation;

  // State.
  bool isInitialize = false;
  float currentRPM = 0;
  float currentRPMChangeTime = 0;
  float idleRPM = 100;
  float maxEngineRPM = 5000;
  float maxReverseEngineRPM = 4000;
  float maxEnginePower = 150;
  float accelerationInput = 0;
  float frontAccelerationInput = 0;
  float backAccelerationInput = 0;
  float steerInput = 0;
  float targetRPM = 0;
  float engineDecreaseTime = 10;
  float engineAccelerationTime = 10;
  float enginePower = 0;
  float power = 0;
  float backRudderRotationY = 0;
  float maxRudderRotationAngle = 20;
  float rudderAngleTime = 10;
  static constexpr float horizontalDragCoef = 0.7f;
  float sideEngineAccelerationTime = 5;
  float sideEnginesMaxPower = 0;
  float frontEnginePower = 0, backEnginePower = 0;
  float maxRpmSideEngine = 0;
  float rpmFrontSideEngine = 0, rpmBackSideEngine = 0;
  float currentRpmFrontSideEngine = 0, currentRpmBackSideEngine = 0;
  float speedBoostTurn = 5;
  // Pause snapshot.
  float enginePowerPause = 0, currentRPMPause = 0, backRudderRotationYPause = 0;
  engine::Vector3 velocityPause{0};
  float currentRpmFrontSideEnginePause = 0, currentRpmBackSideEnginePause = 0;
  float frontEnginePowerPause = 0, backEnginePowerPause = 0;
  bool updateAnchor = false;
  bool lightsOn = false;
  float minBoatDrag = 0.2f;
  float maxBoatDrag = 2;
  float checkIfBoatIsDeath = 0;
  float damageForImpactBot = 10;
  float damageForImpactPort = 5;

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  void OnDestroy() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  void InitalizeBoat(BoatVisual* _boatVisual, const UpgradeVisual& _upgradeVisual, float _rpm, float _enginePower,
                     const engine::Vector3& _velocity, float _fuel, float _damage, QualityLevel _quality,
                     float maxRaycastDist);
  void Move(const InputProperties& _input, float speedBoost, bool isInteriorCamera, float distanceToClosestPort,
            float rainVolume, float hour);

  // Queries.
  float GetBoatSpeed() const;  // km/h
  engine::Vector3 Velocity() const;
  float GetBoatRPM() const { return currentRPM; }
  float GetBoatFrontEngineRPM() const { return currentRpmFrontSideEngine / 10; }
  float GetBoatBackEngineRPM() const { return currentRpmBackSideEngine / 10; }
  float GetBoatFuel() const;
  float GetBoatLife() const;
  bool BoatIsInShallowWaters() const { return inputLimitation.shallowWaters; }
  float GetDistanceFromBoatToLand() const { return inputLimitation.distanceToLand; }
  // True when no land is within the cut-off distance in any of the four directions.
  bool BoatIsInCollision() const;
  float GetBoatDimmensionMare() const;
  float GetBoatDimmensionMica() const;
  float GetFrontFocar() const;
  float GetBackFocar() const;
  engine::Transform* GetLeftPoint() const { return leftPoint.get(); }
  engine::Transform* GetRightPoint() const { return rightPoint.get(); }
  float GetMainAcceleration() const { return accelerationInput; }
  float GetFrontAcceleration() const { return frontAccelerationInput; }
  float GetBackAcceleration() const { return backAccelerationInput; }
  bool GetLightStatus() const { return lightsOn; }
  const CameraProperties& GetCameraProperties() const { return cameraProperties; }

  // Pauses and stops.
  void PauseBoat();
  void FreezeBoat();
  void StopBoatEngie();
  void ResumeBoat();

  // Rescue, sinking, livery, anchor.
  void BoatSOS();
  void SosBoat();
  void SinkBoat();
  void ActivateFloatingObjects();
  void ApplyVisual(const UpgradeVisual* upgradeVisual);
  void DropAnchor();
  void LiftAnchor();
  void StopUpdateAnchor() { updateAnchor = false; }
  engine::Camera* GetDropAnchorCamera() const;
  void RemoveIsKinematic();

  // The rain a "Clouds" volume of this name brings.
  static PrecipitationLevel PrecipitationOfCloud(std::string_view cloudName);
  // The red warning of a dead engine, or empty while fuel and hull are fine.
  std::string WarningText() const;

 private:
  void SetBoatEngineParameters();
  void ApplyInput(const InputProperties& input);
  void LimitInput();
  void UpdateTargetRPM();
  float RPMChangeTime(float current) const;
  void UpdateSideEngines(bool engineAlive);
  void StopTheBoatInShallowWaters();
  void IncreaseAngularDrag();
  void BoatMovement(float speedBoost);
  engine::Vector3 CalculateHorizontalDrag() const;
  void UpdateWarningMessage();
  void LevelTheShip();
  void SetHullSolid(bool solid);
  void LoadAssets();
  bool EngineAlive() const;
  engine::Routine CheckCollisions();
  SoundLoaderManager* SoundLoader();
};
