#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/cameras/CameraInputProperties.h"
#include "game/controls/InputProperties.h"
#include "game/core/enums/AllPorts.h"
#include "game/core/enums/BoatCategory.h"
#include "game/core/enums/BoatName.h"
#include "game/core/enums/CountryName.h"
#include "game/core/enums/DockingMode.h"
#include "game/core/enums/ParkingResult.h"
#include "game/core/enums/PrecipitationLevel.h"
#include "game/core/enums/QualityLevel.h"
#include "game/harbor/VoyageHarbor.h"

namespace engine {
class Transform;
class GameObject;
struct AnimatorStateInfo;
}  // namespace engine
class BoatEngine;
class BoatVisual;
class CameraInput;
class CameraManager;
class GameStatusTracker;
class GameTimeManager;
class InGameInterface;
class IUserInput;
class MakeScreenshot;
struct MissionInfo;
class ShareScreenshot;
class PortsManager;
struct PortProperties;
class SpeedBoostManager;
class WaterManager;
class WeatherManager;
class XPManager;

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
  // The sideways tilt the player rests the device at; the tilt helm steers from it.
  float tiltValue = 0;
  bool doNotResume = false;
  DockingMode dockingMode = DockingMode::None;
  int starNumberFromParking = 0;
  std::unique_ptr<GameTimeManager> gameTimeManager;
  engine::Ref<InGameInterface> inGameInterface;
  // The photo mode's overlays, made under the driving interface.
  engine::Ref<MakeScreenshot> makeScreenshot;
  engine::Ref<ShareScreenshot> ShareScreenshotInterface;
  engine::Ref<BoatEngine> boatEngine;
  std::unique_ptr<CameraInput> cameraInput;

  LevelManager();
  ~LevelManager() override;

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  // Pause, checkpoints, stops.
  void GamePause(bool leaveSound);
  void GameResume();
  void SaveCheckpoint();
  void StopBoat();

  // Docking and completion.
  void CheckParkingResult(ParkingResult result, float angle);
  void DropTheAnchor();
  void LevelComplete();
  int GetStarsFromParkingQuality() const { return starNumberFromParking; }
  // From the anchor until the completion popup opens: the ship lies frozen on the berth.
  bool IsDocking() const { return docking_; }

  // Service points.
  void RefuelBoat();
  void RepairBoat();
  void SelectMission();
  // Takes a job: the save, its experience, the berth and the cargo on deck.
  void TakeMission(const MissionInfo& mission);

  // Rescue, sinking, fast-forward.
  void SOSBoat(bool categoryWasChanged);
  void SinkBoat();
  void ResetBoatAfterSink();
  void SkipToDestination();

  // Harbor and screenshots.
  // The game clock's hour of day.
  float Hour() const;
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
  const PortProperties* GetPortList() const;
  engine::Transform* GetParkingTransform(AllPorts name) const;
  float GetBoatWidth() const;
  float GetBoatHeight() const;
  bool IsInteriorCamera() const { return isInteriorCamera; }
  SpeedBoostManager* GetSpeedBoostManager() const { return speedBoostManager.get(); }
  PortsManager* GetPortsManager() const { return portsManager.get(); }
  CameraManager* GetCameraManager() const { return cameraManager.get(); }
  XPManager* GetXPManager() const { return xpManager.get(); }
  WeatherManager* GetWeatherManager() const { return weatherManager.get(); }
  // The storm blend of the weather: 1 clear, 0 in a squall.
  float GetDistanceFromStorm() const;
  const InputProperties& GetInputProperties() const { return inputProperties; }
  // Lights the port buildings' windows after 20:00 and before 07:00.
  void SetBuildingsLights(float hour);
  // How far the map slides in one frame: the ship covers ground speedLevel times
  // faster while its own physics stay as they are.
  static engine::Vector3 WorldShift(const engine::Vector3& velocity, float dt, float speedLevel) {
    return velocity * (-dt * (speedLevel - 1));
  }

 private:
  // Start-up.
  void LoadLevel();
  bool LoadPlayer();
  bool InstantiateBoat(BoatName boat);
  void PlaceBoat();
  void LoadInterface();
  void UpdateInput(bool lights, float acc, float leftSideAcc, float rightSideAcc);
  void LoadCameras();
  void InstatntiateWeather();
  void UpdateWeather();

  // Ticks.
  void SailingFrame();
  void UpdateInterface();
  void CameraGestures();
  void ShiftWorld();
  void ReportFastPassage();
  void TimedChecks();
  void CheckPorts();
  void CheckShallowWater();

  // One line a scripted test can compare with the save.
  void LogVoyageStart() const;
  void PauseShip();
  void SetAnchorButton(bool enabled);
  void ActivateHarbor();
  void DeactivateHarbor();
  void DeActivateGarageCameraScreenshot();
  void InterfaceAnimationDone(const engine::AnimatorStateInfo& state);
  void ChangeBoat();
  // The player chose another ship in the harbor: the voyage goes on with it.
  void ReplaceBoat();
  void TakeWaitingMission();
  void TutorialAnchor();
  void RadarManager_onPortLimitReached();
  void RemoveDestinationImage();
  void GetPrizeForParkingResult();
  void MoveBoatTo(const engine::Transform& target);
  // A pose no voyage could have left: not finite, on land or off the sea.
  bool IsImpossiblePose(const engine::Vector3& position) const;
  AllPorts CurrentPort() const;
  GameStatusTracker* GameStatus() const;
  QualityLevel Quality() const;

  static inline engine::Ref<LevelManager> instance_;

  engine::Ref<engine::Transform> mapTerrain;
  engine::Ref<BoatVisual> boatVisuals;
  engine::Ref<PortsManager> portsManager;
  engine::Ref<CameraManager> cameraManager;
  engine::Ref<WaterManager> waterManager;
  engine::Ref<WeatherManager> weatherManager;
  engine::Ref<SpeedBoostManager> speedBoostManager;
  engine::Ref<XPManager> xpManager;
  VoyageHarbor voyageHarbor;
  ParkingResult parkingResult = ParkingResult::Correct;
  float parkingAngle = 0;
  std::unique_ptr<IUserInput> userInput;
  InputProperties inputProperties;
  CameraInputProperties cameraInputProperties;
  BoatName currentSelectedBoat{};
  BoatCategory currentSelectedBoatCategory{};
  double realGameTime = 0;
  bool initialized = false;
  bool isInteriorCamera = false;
  bool canUseSpeedBoostMessageShow = false;
  float updatePortsTimeElapsed = 0;
  float checkIfBoatIsInShallowWaters = 0;
  bool buildingsLit = false;
  bool fastPassage = false;
  bool docking_ = false;
  // Shared materials of the port buildings whose windows light up at night.
  std::vector<std::string> buildingsMaterials;
};
