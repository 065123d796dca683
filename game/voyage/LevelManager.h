#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/core/enums/AllPorts.h"
#include "game/core/enums/CountryName.h"
#include "game/core/enums/DockingMode.h"
#include "game/core/enums/PrecipitationLevel.h"

namespace engine {
class Transform;
}

// The controller of a voyage: builds the sea, the ports, the ship, its cameras and
// the driving interface, and runs the voyage's state changes. One per Game scene;
// everything else reaches it through Instance(), which is empty outside a voyage.
class LevelManager : public engine::Component {
 public:
  static LevelManager* Instance() { return instance_.get(); }

  bool isPaused = false;
  bool levelComplete = false;
  bool tutorialIsActive = false;
  bool SOS = false;
  bool tiltCalibrated = false;
  bool doNotResume = false;
  DockingMode dockingMode = DockingMode::None;
  int starNumberFromParking = 0;

  void Awake() override;
  void OnDestroy() override;

  // Pause, checkpoints, stops.
  void GamePause(bool leaveSound);
  void GameResume();
  void SaveCheckpoint();
  void StopBoat();

  // Docking and completion.
  void DropTheAnchor();
  void LevelComplete();
  int GetStarsFromParkingQuality() const { return starNumberFromParking; }

  // Service points.
  void RefuelBoat();
  void RepairBoat();
  void SelectMission();

  // Rescue, sinking, fast-forward.
  void SOSBoat(bool categoryWasChanged);
  void SinkBoat();
  void ResetBoatAfterSink();
  void SkipToDestination();

  // Harbor and screenshots.
  void OpenHarbor();
  void DisableHarbor();
  void StartTakingPicture();

  // Cameras and ship.
  void ChangeCamera();
  void SwitchCamera(int camNr);
  int GetIntCameraNumber() const;
  void SetCameraNumberOnScreenshot(int nr);
  void BoatHorn();
  void ShakeCamera();
  void IsRaining(bool val);
  void PrecipitaionLevel(PrecipitationLevel level);
  void ChangeCountryAudioClip(CountryName country);
  void ShowCargo(bool val);
  void RefreshSelectMissionSpots();
  void RefreshParkingSpots(const std::string& portName);

  // Queries. Without a ship they answer as for a ship at the origin, 8 by 1.5.
  engine::Vector3 GetBoatPosition() const;
  engine::Transform* GetBoatTransform() const;
  engine::Vector3 GetBoatVelocity() const;
  engine::Vector3 GetMapPosition() const;
  engine::Transform* GetMapTransform() const;
  engine::Transform* GetParkingTransform(AllPorts name) const;
  float GetBoatWidth() const;
  float GetBoatHeight() const;
  bool IsInteriorCamera() const;

 private:
  static inline engine::Ref<LevelManager> instance_;
};
