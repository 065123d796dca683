/*
 * Runs a voyage from its start to the paid job. Start builds the map, ship, interface, controls,
 * cameras, weather and water from the saved status, and sets initialized at the end. From then on
 * Update reads input and moves map, time and weather, while FixedUpdate moves the ship and cameras
 * with the input read last. Pausing and stopping copy the voyage into the status through
 * SaveCheckpoint, from which resuming takes the levers. Three flags steer the rest: isPaused halts
 * sailing, doNotResume makes pause and resume do nothing, and docking_ holds the ship at its
 * berth.
 */
#include "game/voyage/LevelManager.h"

#include <cmath>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Resources.h"
#include "game/cameras/CameraInput.h"
#include "game/cameras/CameraManager.h"
#include "game/cameras/GenericCameraScript.h"
#include "game/controls/InGameInterface.h"
#include "game/docking/ParkingScript.h"
#include "game/radar/RadarManager.h"
#include "game/audio/BoatSounds.h"
#include "game/audio/SoundLoaderManager.h"
#include "game/audio/SoundsEffects.h"
#include "game/controls/IUserInput.h"
#include "game/controls/UserInputFactory.h"
#include "game/core/GameManager.h"
#include "game/core/GameStatusTracker.h"
#include "game/core/GeneralFunctions.h"
#include "game/core/SettingsManager.h"
#include "game/environment/GameTimeManager.h"
#include "game/online/GameServices.h"
#include "game/screens/AnimatorManager.h"
#include "game/screens/AssetsLoaderManager.h"
#include "game/missions/MissionValidator.h"
#include "game/missions/XPManager.h"
#include "game/harbor/MakeScreenshot.h"
#include "game/harbor/ShareScreenshot.h"
#include "game/ship/BoatEngine.h"
#include "game/ship/BoatLoader.h"
#include "game/ship/BoatVisual.h"
#include "game/ship/SpeedBoostManager.h"
#include "game/text/TextIds.h"
#include "game/text/TextLoaderManager.h"
#include "game/water/WaterManager.h"
#include "game/weather/WeatherCommandLine.h"
#include "game/weather/WeatherManager.h"
#include "game/world/ports/PortsManager.h"
#include "game/world/terrain/LandMask.h"
#include "game/world/terrain/WorldMapTerrain.h"

REGISTER_COMPONENT(LevelManager);

namespace {

constexpr float kMaxRaycastDistance = 300;
// How often the port's waves check for a storm, and the harbour radio calls a ship on a job.
constexpr float kAmbientWavesPeriod = 3;
// In seconds, so the radio may call once in five minutes.
constexpr float timeRadioVoice = 300;

// Gives null for a missing ship, so callers test one pointer. It is asked anew each time because
// the ship can be replaced during the voyage.
BoatSounds* ShipSounds(BoatVisual* visual) { return visual ? visual->boatSounds.get() : nullptr; }
// Seconds between two runs of CheckPorts, about 18 frames at 60 frames a second.
constexpr float kPortsPeriod = 0.3f;
constexpr float kShallowWaterPeriod = 2;
// Besides ranking the message, this number is how CheckShallowWater recognises its own warning
// when it takes it down.
constexpr int kShallowWaterPriority = 100;
// The sea the map covers, in world units.
constexpr float kSeaHalfWidth = 20000;
constexpr float kSeaHalfHeight = 10000;

// Drops the height, so a ship placed by it starts at sea level, y = 0.
engine::Vector3 Flat(const engine::Vector3& v) { return {v.x, 0, v.z}; }

SerializableTransform Saved(const engine::Transform& t) {
  return {t.position(), t.eulerAngles(), t.localScale()};
}

}  // namespace

LevelManager::LevelManager() = default;
LevelManager::~LevelManager() = default;

void LevelManager::Fields(engine::FieldVisitor& v) { v.Field("buildingsMaterials", buildingsMaterials); }

void LevelManager::Awake() {
  // The first manager keeps the instance; a later one doesn't replace it.
  if (!instance_) instance_ = this;
  // These events are static and outlive the scene, so OnDestroy must remove both again.
  ParkingScript::onParking.Add(this, &LevelManager::CheckParkingResult);
  RadarManager::onPortLimitReached.Add(this, &LevelManager::RadarManager_onPortLimitReached);
}

// The order matters. The ports must exist before the ship, which may start at one of their points;
// the interface comes before the controls, which are tied to its levers; the cameras need the
// ship's watch point.
void LevelManager::Start() {
  const std::optional<float> askedHour = WeatherCommandLine::Hour();
  // An hour asked for on the command line takes the place of the saved time of day.
  gameTimeManager = std::make_unique<GameTimeManager>(
      askedHour ? WeatherCommandLine::GameTimeAt(*askedHour, GameStatus()->GameTime()) : GameStatus()->GameTime());
  LoadLevel();
  // When no ship can be made, initialized stays false, so neither the sailing frame nor the
  // physics step touches the parts that are absent.
  if (!LoadPlayer()) return;
  currentSelectedBoat = GameStatus()->SelectedBoat();
  currentSelectedBoatCategory = GameStatus()->GetBoatCategory();
  LoadInterface();
  UpdateInput(GameStatus()->BoatLights(), GameStatus()->MainAcceleration(), GameStatus()->FrontAcceleration(),
              GameStatus()->BackAcceleration());
  LoadCameras();
  cameraInput = std::make_unique<CameraInput>();
  cameraInput->Initialize();
  InstatntiateWeather();
  waterManager = gameObject()->AddComponent<WaterManager>();
  waterManager->LoadWater(Quality());
  waterManager->SetWaterPosition(GetBoatPosition());
  // The harbour's loop gives way to the ship and the sea.
  GameManager::Instance()->SoundLoader()->FadeOutLoop();
  if (!engine::FindObjectOfType<SoundsEffects>()) gameObject()->AddComponent<SoundsEffects>();
  InvokeRepeating("AmbientWaves", [this] {
    if (BoatSounds* sounds = ShipSounds(boatVisuals.get())) sounds->ChangeAmbientPortWawesAudioClip(weatherManager && weatherManager->IsRaining());
  }, kAmbientWavesPeriod, kAmbientWavesPeriod);
  // Silent while paused, in a docking mode, without a job or without the driving interface. The
  // timer itself keeps running, so a call that falls in such a moment is skipped and not made up.
  InvokeRepeating("RadioVoice", [this] {
    if (!isPaused && dockingMode == DockingMode::None && GameStatus()->ActiveMission() && inGameInterface)
      inGameInterface->PlayDockingVoice();
  }, timeRadioVoice, timeRadioVoice);
  realGameTime = GameStatus()->RealGameTime().count();
  speedBoostManager = gameObject()->AddComponent<SpeedBoostManager>();
  speedBoostManager->Initialize(GameStatus()->BoatSpeedBoost(), GameStatus()->SpeedBoostCategory());
  // The voyage counts as the tutorial until the anchor lesson is marked as seen.
  tutorialIsActive = GameStatus()->CanShow(ShowOneTime::TutorialAnchor);
  voyageHarbor.Load();
  // A ship of another category than the job's can't carry it: the job is cancelled and the ship
  // put on a berth. This uses the interface, controls, cameras and speed boost made above.
  if (GameStatus()->GetBoatCategory() != GameStatus()->GetMissionCategory()) SOSBoat(true);
  // Opens the gate for Update and FixedUpdate, so it stays behind the set-up they rely on.
  initialized = true;
  LogVoyageStart();
}

void LevelManager::LogVoyageStart() const {
  const engine::Vector3 p = GetBoatPosition();
  const engine::Vector3 map = GetMapPosition();
  char line[256];
  std::snprintf(line, sizeof line,
                "Voyage starts at %.2f %.2f heading %.2f, levers %.2f %.2f %.2f, fuel %.2f, map offset %.2f %.2f", p.x,
                p.z, boatEngine->transform()->eulerAngles().y, userInput->GetMainAcceleration(),
                userInput->GetFrontAcceleration(), userInput->GetBackAcceleration(), boatEngine->GetBoatFuel(), map.x,
                map.z);
  engine::Log::Info(line);
}

void LevelManager::LoadLevel() {
  engine::GameObject* map = engine::GameObject::Find("WorldMap");
  // A scene without a map gets an empty object, so the ports and the saved offset still have a
  // transform to hang on.
  if (!map) map = engine::GameObject::Create("WorldMap");
  mapTerrain = map->transform();
  // Only the horizontal offset is voyage state: the speed boost slides the map sideways,
  // and the map's height is where its land was built (a new save's record says -128,
  // which would sink our coasts).
  const SerializableTransform& saved = GameStatus()->MapSerializableTransform();
  mapTerrain->SetPosition({saved.position.x, mapTerrain->position().y, saved.position.z});
  mapTerrain->SetEulerAngles(saved.rotation);
  portsManager = gameObject()->AddComponent<PortsManager>();
  portsManager->Initialize(mapTerrain.get(), nullptr);
  // A job to a port that this map doesn't have could never be finished. It is dropped here, before
  // LoadPlayer looks at the active job to show its cargo.
  std::vector<AllPorts> places;
  for (const ReferencePoint& place : portsManager->GetAllPorts()) places.push_back(place.name);
  MissionValidator::CancelUnreachableJob(*GameStatus(), places);
  // A scene may bring its own (the job demos do); there is only ever one.
  xpManager = engine::FindObjectOfType<XPManager>();
  if (!xpManager) xpManager = gameObject()->AddComponent<XPManager>();
  xpManager->Initialize(GameStatus()->MissionXP(), GameStatus()->BonusXP());
}

// Makes the ship, places it, loads the land around it and hands it the saved state. ReplaceBoat
// uses it too. It returns false only when neither the selected ship nor the default one can be
// made.
bool LevelManager::LoadPlayer() {
  const BoatName selected = GameStatus()->SelectedBoat();
  if (!InstantiateBoat(selected)) {
    // A broken ship asset must not strand the player: sail the default ship instead.
    engine::Log::Error("The ship " + std::string(EnumName(selected)) + " cannot be loaded; the voyage uses " +
                       std::string(EnumName(BoatName{})) + ".");
    // If the default ship was the one that failed, there is no second try.
    if (selected == BoatName{} || !InstantiateBoat(BoatName{})) return false;
  }
  PlaceBoat();
  if (WorldMapTerrain* terrain = mapTerrain->gameObject()->GetComponent<WorldMapTerrain>()) {
    // Follows PlaceBoat, so the land loaded at once is that around the ship's real position and
    // not around where it was created.
    terrain->SetFocus(boatEngine->transform());
    terrain->LoadNow();
  }
  const BoatName boat = GameStatus()->SelectedBoat();
  const UpgradeVisual* livery = GameStatus()->GetMyBoatVisualUpgrade(boat);
  boatEngine->InitalizeBoat(boatVisuals.get(), livery ? *livery : UpgradeVisual{}, GameStatus()->BoatRPM(),
                            GameStatus()->MainAcceleration(), GameStatus()->BoatVelocity(),
                            GameStatus()->GetBoatFuel(boat), GameStatus()->GetBoatLife(boat), Quality(),
                            kMaxRaycastDistance);
  if (GameStatus()->ActiveMission()) ShowCargo(true);
  return true;
}

// The ship references change only on success; after a failure they still hold what they held
// before.
bool LevelManager::InstantiateBoat(BoatName boat) {
  BoatLoader::Ship ship = BoatLoader::Instantiate(boat);
  if (!ship) return false;
  boatEngine = ship.engine;
  boatVisuals = ship.visual;
  return true;
}

// Chooses between three places: the port's start point for a ship that was never saved, the port's
// rescue point for a saved position that can't be sailed from, and otherwise the saved position
// itself.
void LevelManager::PlaceBoat() {
  engine::Transform* boat = boatEngine->transform();
  const SerializableTransform& saved = GameStatus()->BoatSerializableTransform();
  // The squared distance from the origin is below about 1e-10, so a position within roughly
  // 0.00001 units of zero counts as never saved. A position that isn't a number fails this
  // comparison and is caught by the check further down.
  const bool neverSaved = saved.position.x * saved.position.x + saved.position.y * saved.position.y +
                              saved.position.z * saved.position.z <
                          9.99999944e-11f;
  engine::Transform* start = portsManager->GetStartTransform(CurrentPort());
  if (neverSaved && start) {
    boat->SetPosition(Flat(start->position()));
    boat->SetEulerAngles(start->eulerAngles());
    return;
  }
  const engine::Vector3 local = saved.position;
  if (IsImpossiblePose(local) || !std::isfinite(saved.rotation.y)) {
    engine::Transform* rescue = portsManager->GetSOSTransform(CurrentPort());
    engine::Log::Warning("The saved ship position cannot be sailed from; the ship starts at the rescue point of " +
                         std::string(EnumName(CurrentPort())) + ".");
    // Without a rescue point the ship stays where it was created.
    if (rescue) MoveBoatTo(*rescue);
    return;
  }
  boat->SetPosition(Flat(local));
  // Only the heading is taken over; a roll or pitch saved in the waves is dropped, so the ship
  // starts upright.
  boat->SetEulerAngles({0, saved.rotation.y, 0});
}

bool LevelManager::IsImpossiblePose(const engine::Vector3& position) const {
  // Tested first, because comparisons with a value that isn't a number are false and would let it
  // pass the limits below.
  if (!std::isfinite(position.x) || !std::isfinite(position.y) || !std::isfinite(position.z)) return true;
  // The ship sails in world space while the map moves under it: look it up in map space.
  const engine::Vector3 onMap = position - GetMapPosition();
  // With the map shifted to x = -16000, a ship at world x = 5000 lies at 21000 on the map, beyond
  // the 20000 limit, although its world position alone looks fine.
  if (std::abs(onMap.x) > kSeaHalfWidth || std::abs(onMap.z) > kSeaHalfHeight) return true;
  return LandMask::Get().IsLand(onMap.x, onMap.z);
}

// Takes the interface that is already on screen, or makes the driving interface from its template
// under the canvas and registers it with the loader. It runs at the start and again on leaving the
// harbour; without a template or canvas the voyage goes on with no interface.
void LevelManager::LoadInterface() {
  AssetsLoaderManager* loader = GameManager::Instance() ? GameManager::Instance()->AssetsLoader() : nullptr;
  engine::GameObject* current = loader ? loader->GetCurrentInterface() : nullptr;
  if (!current) {
    auto interfaceTemplate = engine::Resources::LoadTemplate("Interfaces/InGameInterface");
    engine::GameObject* canvas = engine::GameObject::Find("InterfaceCanvas");
    if (!interfaceTemplate || !canvas) return;
    current = engine::Instantiate(*interfaceTemplate, canvas->transform());
    current->transform()->SetSiblingIndex(0);
    current->SetName("InGameInterface");
    if (loader) loader->SetCurrentInterface(current);
  }
  inGameInterface = current->GetComponent<InGameInterface>();
  if (!inGameInterface) return;
  inGameInterface->Initialize();
  if (RadarManager* radar = inGameInterface->radarManager.get()) radar->Initialize();
  // Stays off until CheckParkingResult reports the ship on a parking spot during a job.
  inGameInterface->SetAncoraButton(false);
}

// Swaps the steering scheme for the one in the settings and gives it the lever positions to start
// from. The old scheme is disabled first, so two never listen at once. Without an interface the
// new scheme gets no levers to tie itself to.
void LevelManager::UpdateInput(bool lights, float acc, float leftSideAcc, float rightSideAcc) {
  if (userInput) userInput->DisableInput();
  SettingsManager* settings = GameManager::Instance()->SettingsManager();
  userInput = UserInputFactory::Create(settings->SelectedInput());
  engine::Log::Info("Controls: " + std::string(EnumName(settings->SelectedInput())));
  if (inGameInterface) {
    inGameInterface->UpdateInput(settings->SelectedInput());
    userInput->InitializeInput(inGameInterface->GetMainEngienScript(), inGameInterface->GetFrontEngienScript(),
                               inGameInterface->GetBackEngienScript(), lights, settings->TiltSensitivity(), acc, leftSideAcc,
                               rightSideAcc);
  } else {
    userInput->InitializeInput(nullptr, nullptr, nullptr, lights, settings->TiltSensitivity(), acc, leftSideAcc,
                               rightSideAcc);
  }
  userInput->UpdateTilt(tiltValue);
  // Read at once, so a physics step that comes before the next frame already uses the new scheme's
  // values.
  inputProperties = userInput->GetUserInput();
}

// The cameras are built around the current ship's watch point, size and lights, so a new ship
// needs them built again.
void LevelManager::LoadCameras() {
  cameraManager = gameObject()->AddComponent<CameraManager>();
  cameraManager->InitializeCameraManager(boatEngine->watchPoint.get(), boatVisuals->boatCameras, 0, Quality(),
                                         GameManager::Instance()->ListenerHolder(),
                                         boatEngine->GetCameraProperties(), boatEngine->GetBoatDimmensionMare(),
                                         boatEngine->GetBoatDimmensionMica(), boatEngine->GetBackFocar(),
                                         boatEngine->GetFrontFocar());
}

// ---------------------------------------------------------------- ticks

void LevelManager::Update() {
  // Counts paused time as well; SaveCheckpoint writes the total back to the status.
  realGameTime += engine::Time::deltaTime();
  if (!isPaused && initialized) SailingFrame();
  // In this state the voyage may be paused and skip SailingFrame, yet the player can still zoom
  // and turn the view.
  if (doNotResume) CameraGestures();
}

// The speed boost goes first because its level sets the pace of the clock, the map and the speed
// gauge in this same frame. The input is read before ShiftWorld, which passes the turn on to the
// course limit.
void LevelManager::SailingFrame() {
  speedBoostManager->UpdateSpeedBoost(portsManager->GetDistanceToClosestPort(),
                                      boatEngine->GetDistanceFromBoatToLand(), portsManager->IsArriving());
  if (gameTimeManager->initialized) gameTimeManager->UpdateTimeManager(speedBoostManager->speedLevel);
  UpdateWeather();
  inputProperties = userInput->GetUserInput();
  CameraGestures();
  UpdateInterface();
  ShiftWorld();
  ReportFastPassage();
  SetBuildingsLights(Hour());
  TimedChecks();
}

void LevelManager::UpdateInterface() {
  if (!inGameInterface || !boatEngine || !speedBoostManager) return;
  inGameInterface->UpdateInterface(inputProperties.accelerationEngineMainPercent,
                                   inputProperties.accelerationEngineFrontPercent,
                                   inputProperties.accelerationEngineBackPercent,
                                   boatEngine->GetBoatSpeed() * speedBoostManager->speedLevel,
                                   boatEngine->GetBoatRPM(), boatEngine->GetBoatFrontEngineRPM(),
                                   boatEngine->GetBoatBackEngineRPM(), boatEngine->GetBoatFuel(),
                                   boatEngine->GetBoatLife(), speedBoostManager->CanUseSpeedBoost(),
                                   inputProperties.lightsOn);
}

void LevelManager::CameraGestures() {
  if (!cameraInput || !cameraManager) return;
  cameraInputProperties = cameraInput->GetCameraInput();
  cameraManager->ZoomCamera(cameraInputProperties.zoomInOutCamera);
  cameraManager->ResetCameraPosition(cameraInputProperties.doubleTap);
}

void LevelManager::ShiftWorld() {
  // Runs before the level is read, so a lower level that it sets counts in this frame already. The
  // ship's place is given relative to the map, as the map's own offset changes.
  speedBoostManager->LimitToCourse(GetBoatPosition() - GetMapPosition(), boatEngine->Velocity(), inputProperties.turn);
  const float level = speedBoostManager->speedLevel;
  // At level 1 or below there is no extra passage to make up, and the map stays where it is.
  if (level <= 1) return;
  mapTerrain->SetPosition(mapTerrain->position() + WorldShift(boatEngine->Velocity(), engine::Time::deltaTime(), level));
}

void LevelManager::ReportFastPassage() {
  if (inGameInterface) inGameInterface->ShowFastPassage(speedBoostManager->speedLevel);
  const bool fast = speedBoostManager->IsFastPassage();
  // The interface is told each frame, but the log gets a line only when the state changes.
  if (fast == fastPassage) return;
  fastPassage = fast;
  engine::Log::Info(fast ? "Fast passage engaged" : "Fast passage ended");
}

void LevelManager::FixedUpdate() {
  if (!isPaused && initialized) {
    // A copy, so the tutorial's limit below reaches the engine while the gauges go on showing the
    // real lever positions.
    InputProperties input = inputProperties;
    // In the tutorial the front and back engines work only when both are at 0.9 or more: 1 and 0.5
    // become 0 and 0, while 0.9 and 0.95 pass unchanged.
    if (tutorialIsActive &&
        (input.accelerationEngineFrontPercent < 0.9f || input.accelerationEngineBackPercent < 0.9f)) {
      input.accelerationEngineFrontPercent = 0;
      input.accelerationEngineBackPercent = 0;
    }
    // At anchor the ship lies frozen on the berth until the job is paid: nothing the tow
    // or a resume left in the body may carry it off.
    if (docking_)
      boatEngine->FreezeBoat();
    else
      boatEngine->Move(input, speedBoostManager->speedLevel, isInteriorCamera,
                       portsManager->GetDistanceToClosestPort(), weatherManager ? weatherManager->GetRainVolume() : 0,
                       Hour());
    waterManager->UpdateWater(GetBoatPosition());
  }
  // The cameras also run while doNotResume is set, even when the ship itself is paused.
  if ((!isPaused && initialized) || doNotResume) {
    if (!cameraManager || !boatEngine) return;
    cameraManager->UpdateCamera();
    cameraManager->RotateCamera(cameraInputProperties.rotateCamera, boatEngine->watchPoint.get());
  }
}

// Each counter goes back to zero and drops the remainder, so a long frame of one second runs
// CheckPorts once and not three times.
void LevelManager::TimedChecks() {
  const float dt = engine::Time::deltaTime();
  updatePortsTimeElapsed += dt;
  if (updatePortsTimeElapsed >= kPortsPeriod) {
    updatePortsTimeElapsed = 0;
    CheckPorts();
  }
  checkIfBoatIsInShallowWaters += dt;
  if (checkIfBoatIsInShallowWaters >= kShallowWaterPeriod) {
    checkIfBoatIsInShallowWaters = 0;
    CheckShallowWater();
  }
}

void LevelManager::CheckPorts() {
  portsManager->UpdatePorts(GetBoatPosition());
  const bool open = boatEngine->BoatIsInCollision() && !speedBoostManager->PortIsClose() &&
                    GameStatus()->DockingMode() == DockingMode::None;
  // Life and fuel must both be above zero for the boost. The permission is worked out anew on each
  // run, so it can come and go during the voyage.
  speedBoostManager->SetCanUseSpeedBoost(open && boatEngine->GetBoatLife() > 0 && boatEngine->GetBoatFuel() > 0);
}

// The interface's current message is taken down only if it carries the shallow-water priority, so
// another message stays. While the danger lasts, the warning and its sound are triggered again
// every two seconds.
void LevelManager::CheckShallowWater() {
  if (!boatEngine->BoatIsInShallowWaters()) {
    // The warning goes with the danger instead of standing its full time.
    if (inGameInterface && inGameInterface->currentPriority() == kShallowWaterPriority) inGameInterface->HideMessage();
    return;
  }
  const std::string text =
      GeneralFunctions::ColoredText(TextLoaderManager::GetText(TextIds::ShallowWater, true), engine::Color{1, 0, 0, 1});
  InGameInterface::TriggerShowTextEvent(text, kShallowWaterPriority, false, SoundNames::RadarWarning);
}

void LevelManager::SetBuildingsLights(float hour) {
  // Both comparisons are strict: at exactly 20 or exactly 7 the lights are off, at 20.5 or 6.9
  // they are on.
  const bool night = hour > 20.0f || hour < 7.0f;
  // The materials are loaded and changed only when day turns to night or back, not in each frame.
  if (night == buildingsLit) return;
  buildingsLit = night;
  for (const std::string& path : buildingsMaterials) {
    std::shared_ptr<engine::Material> material = engine::Material::Load(path);
    if (!material) continue;
    material->SetFloat("_Emission", night ? 1 : 0);
    material->SetFloat("_MKGlowTexStrength", night ? 0.1f : 0);
  }
}

// Before the clock exists the voyage counts as being at noon.
float LevelManager::Hour() const { return gameTimeManager ? gameTimeManager->GetHourOfDay() : 12; }

// ---------------------------------------------------------------- state changes

void LevelManager::GamePause(bool leaveSound) {
  if (doNotResume) return;
  isPaused = true;
  // Saved before PauseShip, so the stored velocity and engine speed are those of the sailing ship.
  SaveCheckpoint();
  if (!leaveSound && SoundsEffects::Instance()) SoundsEffects::Instance()->PauseAllSounds();
  PauseShip();
  if (BoatSounds* sounds = ShipSounds(boatVisuals.get())) sounds->PauseSounds(leaveSound);
  if (boatVisuals) boatVisuals->PauseWakes(true);
}

// Remembers which ship and category went into the pause. GameResume and ChangeBoat compare against
// these to see whether the player came back with another ship.
void LevelManager::PauseShip() {
  currentSelectedBoat = GameStatus()->SelectedBoat();
  currentSelectedBoatCategory = GameStatus()->GetBoatCategory();
  if (boatEngine) boatEngine->PauseBoat();
}

void LevelManager::GameResume() {
  if (doNotResume) return;
  isPaused = false;
  // The same ship gets its saved levers back and sails on as before. Another ship starts with the
  // levers at zero, so it doesn't take over the old one's thrust.
  if (currentSelectedBoat == GameStatus()->SelectedBoat()) {
    UpdateInput(GameStatus()->BoatLights(), GameStatus()->MainAcceleration(), GameStatus()->FrontAcceleration(),
                GameStatus()->BackAcceleration());
  } else {
    if (userInput) userInput->SetAccelerationToIdle();
    UpdateInput(GameStatus()->BoatLights(), 0, 0, 0);
  }
  if (waterManager) waterManager->SetWaterPosition(GetBoatPosition());
  if (boatEngine) boatEngine->ResumeBoat();
  if (boatVisuals) boatVisuals->PauseWakes(false);
  if (SoundsEffects::Instance()) SoundsEffects::Instance()->ResumeAllSounds();
  if (BoatSounds* sounds = ShipSounds(boatVisuals.get())) sounds->ResumeSounds();
}

// Copies the voyage into the status and then has it saved. Parts that don't exist are passed over,
// so their stored values stand.
void LevelManager::SaveCheckpoint() {
  GameStatusTracker* status = GameStatus();
  if (!status || !boatEngine) return;
  if (gameTimeManager) status->SetGameTime(gameTimeManager->GetGameTime());
  status->SetRealGameTime(std::chrono::duration<double>(realGameTime));
  status->SetBoatSerializableTransform(Saved(*boatEngine->transform()));
  // Needed beside the ship's position: the speed boost slides the map, so only the two together
  // tell where the ship is on it.
  status->SetMapSerializableTransform(Saved(*mapTerrain));
  if (userInput) {
    status->SetMainAcceleration(userInput->GetMainAcceleration());
    status->SetFrontAcceleration(userInput->GetFrontAcceleration());
    status->SetBackAcceleration(userInput->GetBackAcceleration());
  }
  status->SetBoatVelocity(boatEngine->Velocity());
  status->SetBoatRPM(boatEngine->GetBoatRPM());
  if (speedBoostManager) status->SetBoatSpeedBoost(speedBoostManager->HasSpeedBoost());
  status->SetBoatFuel(boatEngine->GetBoatFuel());
  status->SetBoatLife(boatEngine->GetBoatLife());
  if (xpManager) {
    status->SetMissionXP(xpManager->MissionXP());
    status->SetBonusXP(xpManager->BonusXP());
  }
  status->SetBoatLights(inputProperties.lightsOn);
  status->SaveGameStatus(false);
}

// Stops the engine and idles the levers before the checkpoint is written; the other way round, a
// resume would bring the old thrust back.
void LevelManager::StopBoat() {
  if (boatEngine) boatEngine->StopBoatEngie();
  if (userInput) userInput->SetAccelerationToIdle();
  // The frame tick reads the scheme again; until then the levers read idle, as now set.
  inputProperties.accelerationEngineMainPercent = 0;
  inputProperties.accelerationEngineFrontPercent = 0;
  inputProperties.accelerationEngineBackPercent = 0;
  // The gauges show the stopped ship even while the voyage is paused behind a popup.
  UpdateInterface();
  SaveCheckpoint();
}

// A phone sends the game to the background or closes it without a pause: keep the
// voyage where it is. A paused voyage wrote its checkpoint already.
void LevelManager::OnApplicationPause(bool paused) {
  if (paused) OnApplicationQuit();
}

void LevelManager::OnApplicationQuit() {
  // With doNotResume set, during a sinking or in photo mode, nothing is written and the last
  // checkpoint stands.
  if (initialized && !isPaused && !doNotResume) SaveCheckpoint();
}

// Called when a parking spot reports how the ship lies. The verdict is kept for the stars given at
// anchoring, and the anchor button appears only while a job is active. Reports during a pause or
// after completion are ignored, so they can't change a verdict already used.
void LevelManager::CheckParkingResult(ParkingResult result, float angle) {
  if (levelComplete || isPaused) return;
  parkingResult = result;
  const bool onJob = GameStatus()->ActiveMission();
  switch (result) {
    case ParkingResult::Correct:
      // Only a correct berthing stores its angle, as only that verdict uses it for the stars.
      parkingAngle = angle;
      if (onJob) SetAnchorButton(true);
      if (tutorialIsActive && GameStatus()->CanShow(ShowOneTime::TutorialAnchor)) TutorialAnchor();
      break;
    case ParkingResult::OnParking:
    case ParkingResult::WrongWay:
      if (onJob) SetAnchorButton(true);
      break;
    case ParkingResult::Outside:
      SetAnchorButton(false);
      break;
  }
}

// The first good berthing: the anchor lesson pauses the ship on the berth. Until that
// lesson exists the flag is still marked, so the first voyage ends like any other.
void LevelManager::TutorialAnchor() {
  if (inGameInterface && engine::Resources::HasTemplate("Popups/Tutorials/TutorialAnchor")) {
    // The pause comes first and saves the ship as it sailed; StopBoat then idles the levers and
    // saves again, so the resume after the lesson starts from standstill.
    GamePause(false);
    StopBoat();
    inGameInterface->OpenPopup("Tutorials/TutorialAnchor");
    GameStatus()->MarkAsSeen(ShowOneTime::TutorialAnchor);
    SetAnchorButton(false);
    inGameInterface->EnableMainEngine();
    return;
  }
  GameStatus()->MarkAsSeen(ShowOneTime::TutorialAnchor);
}

void LevelManager::RadarManager_onPortLimitReached() {
  // In the tutorial the limit passes without the docking choice, and the ship sails on by hand.
  if (tutorialIsActive || !inGameInterface) return;
  inGameInterface->ShowDockingModePopup();
  GamePause(false);
}

void LevelManager::RemoveDestinationImage() {
  if (RadarManager* radar = inGameInterface ? inGameInterface->radarManager.get() : nullptr) radar->RemoveDestinationImage();
}

void LevelManager::SetAnchorButton(bool enabled) {
  if (inGameInterface) inGameInterface->SetAncoraButton(enabled);
}

void LevelManager::GetPrizeForParkingResult() {
  if (dockingMode == DockingMode::Autodocking) {
    starNumberFromParking = 0;
    return;
  }
  switch (parkingResult) {
    case ParkingResult::OnParking:
    case ParkingResult::WrongWay: starNumberFromParking = 3; break;
    case ParkingResult::Correct: starNumberFromParking = parkingAngle <= 12 ? 5 : 4; break;
    case ParkingResult::Outside: break;  // the last docking's stars stand
  }
}

void LevelManager::DropTheAnchor() {
  if (!boatEngine) return;
  // From here on FixedUpdate freezes the ship instead of moving it, until LevelComplete clears the
  // flag.
  docking_ = true;
  // Nothing may open over the anchoring: the job completes and pays once, 4 s from now.
  if (inGameInterface) inGameInterface->DisableButtons();
  // Anchoring on any verdict is the first docking; without this a 3-star first berth
  // would leave every later voyage a tutorial.
  if (tutorialIsActive) GameStatus()->MarkAsSeen(ShowOneTime::TutorialAnchor);
  if (cameraManager && cameraManager->GetActiveCameraScript()) cameraManager->GetActiveCameraScript()->EnableCamera(false);
  // The destination becomes the current port before the checkpoint in StopBoat, so the save
  // already places the ship there. A name that isn't a known port skips the berth steps, and the
  // ship anchors where it lies.
  const std::string destination = GameStatus()->GetDestinationPort();
  GameStatus()->SetCurrentPort(destination);
  const auto port = ParseEnum<AllPorts>(destination);
  if (port) portsManager->DestroyParkingSpot(*port);
  if (userInput) userInput->SetAccelerationToIdle();
  boatEngine->FreezeBoat();
  if (engine::Transform* berth = port ? portsManager->GetParkingTransform(*port) : nullptr) MoveBoatTo(*berth);
  PauseShip();
  // Also writes the checkpoint, and so must follow the move to the berth.
  StopBoat();
  boatEngine->DropAnchor();
  GetPrizeForParkingResult();
  SetAnchorButton(false);
  Invoke("LevelComplete", [this] { LevelComplete(); }, 4);
}

// Can run twice for one job. The first call may open the licence lesson and return; a card set to
// CompleteJob calls again when it closes, and as the lesson is now marked as seen, that call goes
// through to the end. Meanwhile docking_ is still set and keeps the ship at anchor.
void LevelManager::LevelComplete() {
  if (levelComplete) return;
  if (engine::Camera* anchor = boatEngine ? boatEngine->GetDropAnchorCamera() : nullptr)
    anchor->gameObject()->SetActive(false);
  if (cameraManager && cameraManager->GetActiveCameraScript()) cameraManager->GetActiveCameraScript()->EnableCamera(true);
  RemoveDestinationImage();
  if (GameStatus()->CanShow(ShowOneTime::TutorialLicense)) {
    // The licence lesson calls back here when it closes; until it exists, go on.
    GameStatus()->MarkAsSeen(ShowOneTime::TutorialLicense);
    if (inGameInterface && engine::Resources::HasTemplate("Popups/Tutorials/TutorialLicense") &&
        inGameInterface->OpenPopup("Tutorials/TutorialLicense"))
      return;
  }
  docking_ = false;
  // Set only past the lesson, so the second call isn't turned away by the test at the top.
  levelComplete = true;
  ShowCargo(false);
  if (inGameInterface) inGameInterface->LevelComplete();
  if (boatEngine) boatEngine->LiftAnchor();
  tutorialIsActive = false;
}

// Pauses, stops and then opens the popup, so the ship lies still behind it and the save holds idle
// levers. RepairBoat and SelectMission follow the same order.
void LevelManager::RefuelBoat() {
  GamePause(false);
  StopBoat();
  if (inGameInterface) inGameInterface->RefuelBoat();
}

void LevelManager::RepairBoat() {
  GamePause(false);
  StopBoat();
  if (inGameInterface) inGameInterface->RepairBoat();
}

void LevelManager::SelectMission() {
  GamePause(false);
  StopBoat();
  if (inGameInterface) inGameInterface->SelectMission();
}

// Moves the ship to the closest port. With true, when the ship no longer fits the job, the job,
// boost and cargo are dropped and the ship goes to a berth; with false it goes to the rescue point
// and keeps its job.
void LevelManager::SOSBoat(bool categoryWasChanged) {
  GamePause(false);
  StopBoat();
  // The place is known as a place, never read back out of an object's name.
  const AllPorts place = portsManager->GetClosestPortName();
  engine::Transform* target;
  if (categoryWasChanged) {
    target = portsManager->GetParkingTransform(place);
    RemoveDestinationImage();
    GameStatus()->SaveMission(false, AllPorts{}, 0, 0);
    speedBoostManager->RemoveSpeedBoost();
    ShowCargo(false);
  } else {
    target = portsManager->GetSOSTransform(place);
  }
  // Without a target the ship stays where it is, paused and stopped.
  if (!target) return;
  MoveBoatTo(*target);
  boatEngine->BoatSOS();
  boatEngine->SosBoat();
  const std::string port(EnumName(place));
  // Set before the spots are refreshed, because RefreshSelectMissionSpots reads the current port.
  GameStatus()->SetCurrentPort(port);
  speedBoostManager->SetCanUseSpeedBoost(false);
  GameStatus()->SetDockingMode(DockingMode::None);
  RefreshSelectMissionSpots();
  RefreshParkingSpots(port);
  if (cameraManager) cameraManager->SetCameraPosition();
  if (inGameInterface) inGameInterface->HideMessage();
  UpdateInterface();
  // StopBoat saved the old position above; this second checkpoint holds the new one.
  SaveCheckpoint();
}

// Takes the target's horizontal place and its rotation but keeps the ship's own height, so a berth
// modelled above or below the water doesn't lift or sink it.
void LevelManager::MoveBoatTo(const engine::Transform& target) {
  engine::Transform* boat = boatEngine->transform();
  const engine::Vector3 p = target.position();
  boat->SetPosition({p.x, boat->position().y, p.z});
  boat->SetEulerAngles(target.eulerAngles());
}

void LevelManager::SinkBoat() {
  // Makes GamePause and GameResume do nothing until ResetBoatAfterSink, so a popup can't start or
  // stop the ship as it goes down.
  doNotResume = true;
  if (boatEngine) boatEngine->SinkBoat();
}

void LevelManager::ResetBoatAfterSink() {
  // Must be cleared first, or GameResume would return at once.
  doNotResume = false;
  GameResume();
}

void LevelManager::SkipToDestination() {
  const auto destination = ParseEnum<AllPorts>(GameStatus()->GetDestinationPort());
  engine::Transform* berth = destination ? portsManager->GetParkingTransform(*destination) : nullptr;
  // With no destination, or one without a berth, the ship is left alone and keeps sailing.
  if (!berth) return;
  // Onto the berth itself: a berth lies at its quay, and the land limit holds a ship
  // that would slide in sideways from beside it.
  MoveBoatTo(*berth);
  // Done now instead of waiting for the next timed check, since the ship has jumped to another
  // part of the map.
  portsManager->UpdatePorts(GetBoatPosition());
  if (cameraManager) cameraManager->SetCameraAtStart(90);
  if (waterManager) waterManager->SetWaterPosition(GetBoatPosition());
  StopBoat();
}

// Harbor mode: the voyage lies paused behind the harbor menu until the player goes
// back to sea.
void LevelManager::OpenHarbor() {
  // The scene changes over in the middle of the transition. ActivateHarbor takes itself off the
  // event again, so a later transition doesn't open the harbour.
  AssetsLoaderManager::onMiddleTransitionReached.Add(this, &LevelManager::ActivateHarbor);
  // Let go here, since the harbour menu takes its place; methods that use it test for null until
  // LoadInterface finds it again.
  inGameInterface = {};
  if (GameStatus()->RealGameTime() >= std::chrono::hours{5}) GameServices::UnlockAchievement(AchievementNames::PuttingInTheHours);
}

void LevelManager::ActivateHarbor() {
  AssetsLoaderManager::onMiddleTransitionReached.Remove(this, &LevelManager::ActivateHarbor);
  voyageHarbor.Open(GameStatus()->SelectedBoat(), mapTerrain.get(), waterManager.get(),
                    cameraManager ? cameraManager->GetActiveCamera() : nullptr);
  GameManager::Instance()->SoundLoader()->AddLoopSound(SoundNames::HarborSound, true, true);
}

// Leaving takes two steps: the scene changes back in the middle of the transition, and the
// interface is looked up once more when its show animation has ended.
void LevelManager::DisableHarbor() {
  AnimatorManager::onDoneAnimation.Add(this, &LevelManager::InterfaceAnimationDone);
  AssetsLoaderManager::onMiddleTransitionReached.Add(this, &LevelManager::DeactivateHarbor);
}

void LevelManager::DeactivateHarbor() {
  AssetsLoaderManager::onMiddleTransitionReached.Remove(this, &LevelManager::DeactivateHarbor);
  voyageHarbor.Close(mapTerrain.get(), waterManager.get(), cameraManager ? cameraManager->GetActiveCamera() : nullptr);
  if (weatherManager) weatherManager->SetDayTime(Hour());
  GameManager::Instance()->SoundLoader()->FadeOutLoop();
  GameManager::Instance()->SoundLoader()->StopFxSounds();
  // Comes before ChangeBoat, which may open the job selection or call for a rescue and needs the
  // interface for both.
  LoadInterface();
  ChangeBoat();
}

void LevelManager::InterfaceAnimationDone(const engine::AnimatorStateInfo& state) {
  // The event reports other animations too, so the listener stays on until the interface's own has
  // ended.
  if (!state.IsName("ShowInterfaceAnimation")) return;
  AnimatorManager::onDoneAnimation.Remove(this, &LevelManager::InterfaceAnimationDone);
  AssetsLoaderManager* loader = GameManager::Instance()->AssetsLoader();
  if (engine::GameObject* current = loader ? loader->GetCurrentInterface() : nullptr)
    inGameInterface = current->GetComponent<InGameInterface>();
}

// Settles what the harbour visit means for the voyage. The same ship only gets its livery applied;
// another ship of the same category carries on with the job; a ship of another category either
// takes the job that was waiting for it or loses the current one through SOSBoat.
void LevelManager::ChangeBoat() {
  if (!boatEngine) return;
  GameStatusTracker* status = GameStatus();
  // A job other than the empty one is waiting when the player went to fetch a ship of the category
  // it needs.
  const bool waiting = status->missionCategoryMissing != MissionInfo{};
  if (status->SelectedBoat() == currentSelectedBoat) {
    boatEngine->ApplyVisual(status->GetMyBoatVisualUpgrade(currentSelectedBoat));
    if (waiting) {
      // The player went to the harbor for the job's ship and came back without it.
      status->missionCategoryMissing = {};
      SelectMission();
    }
    return;
  }
  ReplaceBoat();
  if (status->GetBoatCategory() != currentSelectedBoatCategory) {
    if (waiting && status->GetBoatCategory() == status->boatCategoryMissing) {
      TakeWaitingMission();
    } else {
      SOSBoat(true);
      IsRaining(false);
    }
    // Cleared whichever way it went, so the next harbour visit doesn't find the same job waiting
    // again.
    status->missionCategoryMissing = {};
  }
  // Asked only now, because SOSBoat may have cancelled the job and TakeWaitingMission may have
  // started one.
  if (status->ActiveMission()) {
    RefreshParkingSpots(status->GetDestinationPort());
    ShowCargo(true);
  }
}

void LevelManager::ReplaceBoat() {
  // The cameras are tied to the old ship's watch point, so they go before it does.
  if (cameraManager) cameraManager->DestroyAllCameras();
  // At once: the old ship's tank and hull must be gone before the new ones exist.
  engine::DestroyImmediate(boatEngine->gameObject());
  // Without a new ship there is nothing to build cameras around.
  if (!LoadPlayer()) return;
  LoadCameras();
  if (weatherManager) weatherManager->InstantiateStropiPloaie();
}

void LevelManager::TakeWaitingMission() {
  // A copy, so the job stays whole while TakeMission changes the status it came from.
  const MissionInfo mission = GameStatus()->missionCategoryMissing;
  TakeMission(mission);
}

// Makes a job the active one: stores it, sets its experience points, saves, and brings the ports
// and cargo up to date.
void LevelManager::TakeMission(const MissionInfo& mission) {
  GameStatusTracker* status = GameStatus();
  status->SaveMission(true, mission.portName, mission.prize, int(mission.distance));
  if (XPManager* xp = XPManager::Instance()) {
    // A tenth of the distance, cut to a whole number: 1234 gives 123 points, once as bonus and
    // once for the job.
    xp->bonusXP = int(mission.distance / 10);
    xp->SetMissionXP(int(mission.distance / 10));
    // The checkpoint stores them too; written here so the save never holds another job's.
    status->SetMissionXP(xp->MissionXP());
    status->SetBonusXP(xp->bonusXP);
  }
  SaveCheckpoint();
  RefreshSelectMissionSpots();
  // A destination already in range never comes into range again: its berth goes up now.
  RefreshParkingSpots(std::string(EnumName(mission.portName)));
  ShowCargo(true);
  status->SaveGameStatus(false);
}

// Photo mode: the ship stays frozen (pause and resume are ignored) and only the cameras
// run until the harbor menu starts again.
void LevelManager::StartTakingPicture() {
  doNotResume = true;
  AssetsLoaderManager::onMiddleTransitionReached.Add(this, &LevelManager::DeActivateGarageCameraScreenshot);
}

void LevelManager::DeActivateGarageCameraScreenshot() {
  AssetsLoaderManager::onMiddleTransitionReached.Remove(this, &LevelManager::DeActivateGarageCameraScreenshot);
  // First, because it brings back the driving interface that is looked up by name below. If that
  // is not found, both screenshot parts are made without a parent.
  DeactivateHarbor();
  engine::GameObject* drivingInterface = engine::GameObject::Find("InGameInterface");
  engine::Transform* parent = drivingInterface ? drivingInterface->transform() : nullptr;
  makeScreenshot = MakeScreenshot::Instantiate(parent);
  ShareScreenshotInterface = ShareScreenshot::Instantiate(parent);
  SetCameraNumberOnScreenshot(GetIntCameraNumber());
}

void LevelManager::ChangeCamera() {
  if (!cameraManager) return;
  cameraManager->NextCamera();
  if (speedBoostManager) speedBoostManager->SetCameraSpeedfactor(cameraManager->IsFixedCamera());
  // FixedUpdate hands this flag to the engine with each step, and the ship's sounds switch between
  // inside and outside by it.
  isInteriorCamera = cameraManager->IsInteriorCamera();
  if (BoatSounds* sounds = ShipSounds(boatVisuals.get()))
    sounds->ChangeSoundPosition(isInteriorCamera ? SoundPosition::Interior : SoundPosition::Exterior,
                                weatherManager && weatherManager->IsRaining());
}

void LevelManager::SwitchCamera(int camNr) {
  if (cameraManager) cameraManager->SwitchCamera(camNr);
}

int LevelManager::GetIntCameraNumber() const { return cameraManager ? cameraManager->GetIntCurrentCamera() : 0; }
void LevelManager::SetCameraNumberOnScreenshot(int nr) {
  if (makeScreenshot) makeScreenshot->SetCameraNumberText(nr);
}

void LevelManager::BoatHorn() {
  if (boatVisuals) boatVisuals->BoatHornSound();
}

void LevelManager::ShakeCamera() {
  if (cameraManager) cameraManager->StartCameraShake();
}

// Weather and wave sounds are switched together, so what is heard fits what is seen.
void LevelManager::IsRaining(bool val) {
  if (weatherManager) weatherManager->IsRaining(val);
  if (BoatSounds* sounds = ShipSounds(boatVisuals.get())) sounds->ChangeAmbientWawesAudioClip(val, isInteriorCamera);
}

void LevelManager::PrecipitaionLevel(PrecipitationLevel level) {
  if (weatherManager) weatherManager->SetPrecipitationLevel(level);
}

void LevelManager::InstatntiateWeather() {
  auto original = engine::Resources::LoadTemplate("Light/WeatherObject");
  engine::GameObject* weather = original ? engine::Instantiate(*original) : nullptr;
  if (!weather) {
    // Without its template the voyage still gets a sun: a clear sky, no clouds.
    engine::Log::Error("The weather \"Light/WeatherObject\" cannot be made; the voyage sails under a clear sky.");
    weather = engine::GameObject::Create("WeatherObject");
  }
  weatherManager = weather->GetComponent<WeatherManager>();
  // Covers both the bare object made above and a template that lacks the component.
  if (!weatherManager) weatherManager = weather->AddComponent<WeatherManager>();
  weatherManager->Initialize(Hour(), GetBoatPosition(), Quality(), GetBoatTransform());
  // Applied last, so values asked for on the command line replace those set by Initialize.
  WeatherCommandLine::Apply(*weatherManager);
}

void LevelManager::UpdateWeather() {
  if (!weatherManager) return;
  const float hour = Hour();
  weatherManager->SetDayTime(hour);
  weatherManager->SetWeather(hour, GetBoatPosition());
  // Clouds ride with the map, so the speed boost sails past them as past the coast.
  const engine::Vector3 map = GetMapPosition();
  weatherManager->transform()->SetPosition({map.x, 0, map.z});
}

// Answers 1 while there is no weather.
float LevelManager::GetDistanceFromStorm() const { return weatherManager ? weatherManager->GetDistanceFromStorm() : 1; }
void LevelManager::ChangeCountryAudioClip(CountryName country) {
  if (BoatSounds* sounds = ShipSounds(boatVisuals.get())) sounds->ChangeCountryAudioClip(country);
}

// Does nothing for ships outside the Container category, so callers needn't test the kind of ship.
void LevelManager::ShowCargo(bool val) {
  if (boatVisuals && GameStatus()->GetBoatCategory() == BoatCategory::Container) boatVisuals->ShowCargo(val);
}

void LevelManager::RefreshSelectMissionSpots() {
  if (portsManager) portsManager->UpdateSelectMissionSpots(CurrentPort());
}

void LevelManager::RefreshParkingSpots(const std::string& portName) {
  // A name that isn't a known port is passed over.
  if (auto port = ParseEnum<AllPorts>(portName); port && portsManager) portsManager->UpdateParking(*port);
}

void LevelManager::OnDestroy() {
  // Also drops a LevelComplete still waiting from DropTheAnchor, which must not run on a destroyed
  // voyage.
  CancelInvoke();
  // The events are static: a listener left behind would be called after this object is gone.
  ParkingScript::onParking.RemoveAll(this);
  RadarManager::onPortLimitReached.RemoveAll(this);
  AssetsLoaderManager::onMiddleTransitionReached.RemoveAll(this);
  AnimatorManager::onDoneAnimation.RemoveAll(this);
  // Puts time back to normal speed, so a scale left over from this voyage doesn't carry into the
  // next scene.
  engine::Time::SetTimeScale(1);
  // A manager that never became the instance leaves the reference to the one that did.
  if (instance_.get() == this) instance_ = {};
  DamageManager::DestroyInstance();
  FuelManager::DestroyInstance();
}

// ---------------------------------------------------------------- queries

engine::Vector3 LevelManager::GetBoatPosition() const {
  return boatEngine ? boatEngine->transform()->position() : engine::Vector3{};
}
engine::Transform* LevelManager::GetBoatTransform() const { return boatEngine ? boatEngine->transform() : nullptr; }
engine::Vector3 LevelManager::GetBoatVelocity() const {
  return boatEngine ? boatEngine->Velocity() : engine::Vector3{};
}
engine::Vector3 LevelManager::GetMapPosition() const { return mapTerrain ? mapTerrain->position() : engine::Vector3{}; }
engine::Transform* LevelManager::GetMapTransform() const { return mapTerrain.get(); }
// The pointer leads into the ports manager's own list, so it is good only as long as that manager
// lives.
const PortProperties* LevelManager::GetPortList() const {
  return portsManager ? &portsManager->GetPortsList() : nullptr;
}
engine::Transform* LevelManager::GetParkingTransform(AllPorts name) const {
  return portsManager ? portsManager->GetParkingTransform(name) : nullptr;
}
// 8 and, for the height below, 1.5 stand in until there is a ship to measure.
float LevelManager::GetBoatWidth() const { return boatEngine ? boatEngine->GetBoatDimmensionMare() : 8; }
float LevelManager::GetBoatHeight() const { return boatEngine ? boatEngine->GetBoatDimmensionMica() : 1.5f; }

AllPorts LevelManager::CurrentPort() const {
  // An empty or unknown port name gives the enum's zero value, so callers always get a port.
  return ParseEnum<AllPorts>(GameStatus()->GetCurrentPort()).value_or(AllPorts{});
}

// Null when there is no GameManager, which SaveCheckpoint tests for; most other callers here count
// on it being there.
GameStatusTracker* LevelManager::GameStatus() const {
  return GameManager::Instance() ? GameManager::Instance()->GameStatus() : nullptr;
}

QualityLevel LevelManager::Quality() const {
  // Needs a live GameManager and its settings, so it may be called only while they exist.
  return GameManager::Instance()->SettingsManager()->QualityLevel();
}
