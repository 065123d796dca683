/*
 * Drives a ship from lever and wheel input. InitalizeBoat must run first: it copies the tuning,
 * finds the Rigidbody, creates the fuel and damage managers and starts the land check. Each Move
 * then scales the input by inputLimitation, sweeps the RPM towards a target, turns it into power,
 * pushes the body at the rudders and side engines, updates the visual, burns fuel and levels the
 * hull. CheckCollisions refreshes inputLimitation on its own timer, between moves. Pausing copies
 * the running state into the Pause fields, from which ResumeBoat restores it.
 */
#include "game/ship/BoatEngine.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldVisitor.h"
#include "game/audio/SoundLoaderManager.h"
#include "game/controls/InGameInterface.h"
#include "game/core/DataAsset.h"
#include "game/core/GameManager.h"
#include "game/core/GeneralFunctions.h"
#include "game/ship/BoatVisual.h"
#include "game/text/TextLoaderManager.h"
#include "game/voyage/LevelManager.h"

REGISTER_COMPONENT(BoatEngine);

namespace {

constexpr float kDeadBand = 0.1f;             // main lever values closer to 0 idle the engine
constexpr float kThrusterHandsOff = 0.3f;     // thruster levers below this keep the heading correction on
constexpr float kStandstill = 0.00001f;       // m/s; no drag direction below it
constexpr float kWarningInterval = 2;         // seconds between dead-engine warnings
constexpr float kAnchorAnimationTime = 4;
constexpr float kLandCheckInterval = 0.1f;
const engine::Color kWarningRed{1, 0, 0, 1};

// A point that is not assigned counts as lying at 0, so the dimensions below still compute without
// it.
float LocalZ(const engine::Ref<engine::Transform>& t) { return t ? t->localPosition().z : 0; }
float LocalX(const engine::Ref<engine::Transform>& t) { return t ? t->localPosition().x : 0; }

// Yaw of a horizontal direction: 0 along +Z, 90 along +X.
float Yaw(const engine::Vector3& v) { return std::atan2(v.x, v.z) * 180 / float(M_PI); }

}  // namespace

void BoatEngine::Fields(engine::FieldVisitor& v) {
  v.Field("boatProperties", boatPropertiesPath);
  v.Field("cameraProperties", cameraPropertiesPath);
  v.Field("centerOfMass", centerOfMass);
  v.Field("rudderFront", rudderFront);
  v.Field("rudderBack", rudderBack);
  v.Field("frontEngine", frontEngine);
  v.Field("backEngine", backEngine);
  v.Field("watchPoint", watchPoint);
  v.Field("frontPoint", frontPoint);
  v.Field("backPoint", backPoint);
  v.Field("leftPoint", leftPoint);
  v.Field("rightPoint", rightPoint);
  v.Field("frontFocar", frontFocar);
  v.Field("backFocar", backFocar);
}

void BoatEngine::Awake() { LoadAssets(); }

void BoatEngine::LoadAssets() {
  // Only values that were really loaded are sanitized.
  if (DataAsset::Load(boatPropertiesPath, boatProperties)) boatProperties.Sanitize(boatPropertiesPath);
  DataAsset::Load(cameraPropertiesPath, cameraProperties);
}

// The tank and hull die with the ship; their destructors clear the globals.
void BoatEngine::OnDestroy() {
  fuelManager.reset();
  damageManager.reset();
}

// The given RPM, power and velocity go into the Pause fields, not the live ones, so they take
// effect only when ResumeBoat runs. Awake must have loaded boatProperties before this.
void BoatEngine::InitalizeBoat(BoatVisual* _boatVisual, const UpgradeVisual& _upgradeVisual, float _rpm,
                               float _enginePower, const engine::Vector3& _velocity, float _fuel, float _damage,
                               QualityLevel _quality, float maxRaycastDist) {
  inputLimitation = InputLimitation{};
  boatVisual = _boatVisual;
  // Has to come before the visual is set up below, which is given maxEngineRPM.
  SetBoatEngineParameters();

  rb = GetComponent<engine::Rigidbody>();
  if (!rb) engine::Log::Error(gameObject()->name() + ": the ship has no Rigidbody; it cannot move");
  if (rb && centerOfMass) rb->SetCenterOfMass(centerOfMass->localPosition());

  fuelManager = std::make_unique<FuelManager>();
  damageManager = std::make_unique<DamageManager>();
  FuelManager::DestroyInstance();
  DamageManager::DestroyInstance();
  fuelManager->Initialize(idleRPM, _fuel);
  damageManager->Initialize(_damage, maxRaycastDist);
  // The back and left points lie at negative local coordinates, so they are negated to give
  // distances: a back point at z -50 becomes 50.
  damageManager->SetHullReach(LocalZ(frontPoint), LocalX(rightPoint), -LocalZ(backPoint), -LocalX(leftPoint));

  // The ship's height is the marker's local height, scaled and negated: a marker at y -2 under a
  // scale of 1.5 puts the ship at y 3. Without a visual or marker it sits at 0.
  float waterline = 0;
  if (boatVisual) {
    boatVisual->InitalizeBoat(_upgradeVisual, idleRPM, maxEngineRPM, _quality);
    if (boatVisual->instinatiatePosition)
      waterline = -(boatVisual->instinatiatePosition->localPosition().y * boatVisual->transform()->localScale().y);
  }
  engine::Vector3 position = transform()->position();
  position.y = waterline;
  transform()->SetPosition(position);

  enginePowerPause = _enginePower;
  currentRPMPause = _rpm;
  velocityPause = _velocity;

  // Set only once both managers exist, because Move and OnCollisionEnter use them without a null
  // check behind this flag. The coroutine relies on damageManager in the same way.
  isInitialize = true;
  StartCoroutine(CheckCollisions());
}

void BoatEngine::SetBoatEngineParameters() {
  maxEnginePower = boatProperties.maxEnginePower;
  maxEngineRPM = boatProperties.maxEngineRPM;
  maxReverseEngineRPM = boatProperties.maxReverseEngineRPM;
  maxRudderRotationAngle = boatProperties.maxRudderRotationAngle;
  engineDecreaseTime = boatProperties.engineDecreaseTime;
  engineAccelerationTime = boatProperties.engineAccelerationTime;
  rudderAngleTime = boatProperties.rudderAngleTime;
  // Each side engine has a third of the main power, 3000 for a main engine of 9000, but turns as
  // fast at full lever.
  sideEnginesMaxPower = maxEnginePower / 3;
  maxRpmSideEngine = maxEngineRPM;
}

// The order matters: ApplyInput works out the powers that BoatMovement turns into forces, and fuel
// is charged for the RPM reached in this same tick.
void BoatEngine::Move(const InputProperties& _input, float speedBoost, bool isInteriorCamera,
                      float distanceToClosestPort, float rainVolume, float hour) {
  if (!isInitialize) return;
  ApplyInput(_input);
  BoatMovement(speedBoost);
  if (boatVisual) {
    // The visual gets the busiest of the three engines, whatever its direction: main at -300 and
    // front at 500 give 500.
    const float rpm = std::max({std::abs(currentRPM), std::abs(currentRpmFrontSideEngine),
                                std::abs(currentRpmBackSideEngine)});
    boatVisual->UpdateVisual(rpm, GetBoatLife(), updateAnchor, backRudderRotationY / maxRudderRotationAngle,
                             isInteriorCamera, lightsOn, BoatIsInCollision(), GetBoatSpeed(), distanceToClosestPort,
                             rainVolume, hour);
  }
  fuelManager->ConsumeFuel(currentRPM, speedBoost);
  LevelTheShip();
}

// Keeps only the yaw of the current heading and drops the pitch and roll the body has picked up.
void BoatEngine::LevelTheShip() {
  if (transform()->up().y >= 1 - 1e-7f) return;  // already level: leave the body's pose alone
  transform()->SetRotation(engine::EulerToQuaternion(engine::Vector3(0, Yaw(transform()->forward()), 0)));
}

// Before InitalizeBoat both values read 0, so the engine counts as dead.
bool BoatEngine::EngineAlive() const { return GetBoatFuel() > 0 && GetBoatLife() > 0; }

void BoatEngine::ApplyInput(const InputProperties& input) {
  accelerationInput = input.accelerationEngineMainPercent;
  frontAccelerationInput = input.accelerationEngineFrontPercent;
  backAccelerationInput = input.accelerationEngineBackPercent;
  steerInput = input.turn;
  lightsOn = input.lightsOn;
  LimitInput();

  // The RPM from before this tick is compared with the new target to choose how fast to sweep.
  const float previousRPM = currentRPM;
  UpdateTargetRPM();
  currentRPMChangeTime = RPMChangeTime(previousRPM);
  const float dt = engine::Time::deltaTime();
  // currentRPMChangeTime is the time for a sweep of maxEngineRPM: with 1000 RPM and 5 seconds, a
  // tick of 0.02 seconds moves it by 4 RPM.
  currentRPM = engine::Mathf::MoveTowards(currentRPM, targetRPM, maxEngineRPM / currentRPMChangeTime * dt);

  // Idling gives no thrust. With idle 100 and maximum 900, full ahead is 1000 / 1000 = 1 and a
  // half lever settles at 550 / 1000 = 0.55; astern the sign stays negative.
  power = std::abs(currentRPM) <= idleRPM ? 0 : currentRPM / (idleRPM + maxEngineRPM);
  enginePower = power * maxEnginePower;

  UpdateSideEngines(EngineAlive());
  StopTheBoatInShallowWaters();
  IncreaseAngularDrag();
}

// Each input is scaled by the limit of the side it points to, so a blocked direction weakens while
// the opposite one stays free: a turn of -0.8 with leftPower 0.5 becomes -0.4. The later steps
// work with these reduced values.
void BoatEngine::LimitInput() {
  const InputLimitation& l = inputLimitation;
  auto sideways = [&l](float value) { return value * (value >= 0 ? l.rightPower : l.leftPower); };
  accelerationInput *= accelerationInput >= 0 ? l.frontPower : l.backPower;
  frontAccelerationInput = sideways(frontAccelerationInput);
  backAccelerationInput = sideways(backAccelerationInput);
  steerInput = sideways(steerInput);
}

// With idle 100, maximum 900 and reverse 400, a lever of 0.5 aims at 550, -0.5 at -300 and 0.05 at
// 100. A dead engine aims at 0 instead of idle, and the warning timer runs only in that case.
void BoatEngine::UpdateTargetRPM() {
  if (!EngineAlive()) {
    targetRPM = 0;
    UpdateWarningMessage();
    return;
  }
  const float a = accelerationInput;
  if (a >= kDeadBand) {
    targetRPM = idleRPM + a * maxEngineRPM;
  } else if (a <= -kDeadBand) {
    targetRPM = a * maxReverseEngineRPM - idleRPM;
  } else {
    targetRPM = idleRPM;
  }
}

// Reversing through zero spools down first; from near standstill the engine catches
// at a full sweep per second; otherwise slowing and speeding up have their own times.
float BoatEngine::RPMChangeTime(float c) const {
  const float t = targetRPM;
  // Going from 400 to a target of -300 counts as slowing down until the RPM has passed through the
  // idle range.
  if ((c < 0 && t > 0) || (c > 0 && t < 0)) return engineDecreaseTime;
  if (-idleRPM <= c && c <= idleRPM) return 1;
  if (accelerationInput >= 0) return c > t ? engineDecreaseTime : engineAccelerationTime;
  // Astern the comparison turns round: going from -500 to -300 is slowing, although the number
  // rises.
  return c < t ? engineDecreaseTime : engineAccelerationTime;
}

// Without a live engine the targets become 0, but the thrusters still spin down gradually. A sweep
// from rest to full takes sideEngineAccelerationTime seconds.
void BoatEngine::UpdateSideEngines(bool engineAlive) {
  rpmFrontSideEngine = engineAlive ? frontAccelerationInput * maxRpmSideEngine : 0;
  rpmBackSideEngine = engineAlive ? backAccelerationInput * maxRpmSideEngine : 0;
  const float step = maxRpmSideEngine / sideEngineAccelerationTime * engine::Time::deltaTime();
  currentRpmFrontSideEngine = engine::Mathf::MoveTowards(currentRpmFrontSideEngine, rpmFrontSideEngine, step);
  currentRpmBackSideEngine = engine::Mathf::MoveTowards(currentRpmBackSideEngine, rpmBackSideEngine, step);
  // The reached share of full RPM becomes the same share of sideEnginesMaxPower, and its sign
  // decides which way the thruster pushes.
  frontEnginePower = currentRpmFrontSideEngine / maxRpmSideEngine * sideEnginesMaxPower;
  backEnginePower = currentRpmBackSideEngine / maxRpmSideEngine * sideEnginesMaxPower;
}

void BoatEngine::StopTheBoatInShallowWaters() {
  if (!rb) return;
  float drag = minBoatDrag;
  // Over shallow water the extra drag is full with the lever at 0, half at 0.5 and gone at full
  // lever. The lever was already cut by LimitInput, so a limited lever also brakes more.
  if (inputLimitation.shallowWaters) drag += maxBoatDrag * (1 - std::abs(accelerationInput));
  rb->SetDrag(drag);
}

// Steaming straight ahead with hands off the thrusters, the drift is turned onto the
// heading a little every tick.
void BoatEngine::IncreaseAngularDrag() {
  if (!rb || steerInput != 0 || std::abs(frontAccelerationInput) >= kThrusterHandsOff ||
      std::abs(backAccelerationInput) >= kThrusterHandsOff || accelerationInput <= 0)
    return;
  const engine::Vector3 v = rb->velocity();
  if (v.x == 0 && v.z == 0) return;
  // The signed short way round from drift to heading: drifting at -10 degrees while heading 10
  // gives 20.
  const float s = engine::Mathf::DeltaAngle(Yaw(v), Yaw(transform()->forward()));
  const engine::Vector3 turned = engine::EulerToQuaternion(engine::Vector3(0, s, 0)) * v;
  // The tick time serves as the blend share, so a tick of 0.02 seconds goes 2 percent of the way
  // to the turned velocity.
  const float k = engine::Mathf::Clamp01(engine::Time::deltaTime());
  rb->SetVelocity(v + (turned - v) * k);
}

void BoatEngine::BoatMovement(float speedBoost) {
  // A speed boost above 1 makes the rudders swing five times faster.
  speedBoostTurn = speedBoost > 1 ? 5.f : 1.f;
  // Steering right is positive and turns the back rudder to a negative angle. Thrust along it then
  // pushes the stern left, which swings the bow right; the front rudder gets the mirrored angle
  // and pushes the bow right.
  const float target = steerInput == 0 ? 0 : -steerInput * maxRudderRotationAngle;
  backRudderRotationY = engine::Mathf::MoveTowards(
      backRudderRotationY, target, maxRudderRotationAngle / rudderAngleTime * engine::Time::deltaTime() * speedBoostTurn);
  if (rudderBack) rudderBack->SetLocalEulerAngles(engine::Vector3(0, backRudderRotationY, 0));
  if (rudderFront) rudderFront->SetLocalEulerAngles(engine::Vector3(0, -backRudderRotationY, 0));
  if (!rb) return;

  // The drag is added at each point that is assigned, so the total grows with the number of
  // points, and a tuning of horizontalDragCoef depends on it.
  const engine::Vector3 drag = CalculateHorizontalDrag();
  auto push = [this, &drag](const engine::Ref<engine::Transform>& at, const engine::Vector3& thrust) {
    if (at) rb->AddForceAtPosition(thrust + drag, at->position());
  };
  // Both rudders receive the whole enginePower, not a half each. The side engines push along their
  // right axis and so move the ship sideways.
  push(rudderBack, rudderBack ? enginePower * rudderBack->forward() : engine::Vector3(0));
  push(rudderFront, rudderFront ? enginePower * rudderFront->forward() : engine::Vector3(0));
  push(frontEngine, frontEngine ? frontEnginePower * frontEngine->right() : engine::Vector3(0));
  push(backEngine, backEngine ? backEnginePower * backEngine->right() : engine::Vector3(0));
}

// Points against the velocity and grows with its square: a coefficient of 10 at 4 m/s gives 160.
// The standstill check avoids dividing by a zero speed. rb must be set, which BoatMovement checks
// first.
engine::Vector3 BoatEngine::CalculateHorizontalDrag() const {
  const engine::Vector3 v = rb->velocity();
  const float speed = glm::length(v);
  if (speed <= kStandstill) return engine::Vector3(0);
  return -horizontalDragCoef * speed * speed * (v / speed);
}

// Adds up tick times and resets on reaching the interval, so the first warning comes only after
// the engine has been dead for 2 seconds.
void BoatEngine::UpdateWarningMessage() {
  checkIfBoatIsDeath += engine::Time::deltaTime();
  if (checkIfBoatIsDeath < kWarningInterval) return;
  checkIfBoatIsDeath = 0;
  const std::string text = WarningText();
  if (!text.empty()) InGameInterface::TriggerShowTextEvent(text, 1000, true, SoundNames::RadarWarning);
}

// Fuel is tested first, so a ship with neither fuel nor life reports the empty tank.
std::string BoatEngine::WarningText() const {
  if (GetBoatFuel() <= 0) return GeneralFunctions::ColoredText(TextLoaderManager::GetText(TextIds::OutOfFuel, true), kWarningRed);
  if (GetBoatLife() <= 0)
    return GeneralFunctions::ColoredText(TextLoaderManager::GetText(TextIds::EngineFailure, true), kWarningRed);
  return {};
}

// Keeps replacing inputLimitation; the new limits are felt at the next ApplyInput.
engine::Routine BoatEngine::CheckCollisions() {
  while (true) {
    inputLimitation = damageManager->CheckCollisions(*transform(), Velocity());
    co_await engine::WaitForSeconds{kLandCheckInterval};
  }
}

void BoatEngine::OnCollisionEnter(const engine::Collision& collision) {
  if (!isInitialize || !collision.gameObject) return;
  const int layer = collision.gameObject->layer();
  LevelManager* level = LevelManager::Instance();
  // Touching the coast only sounds and shakes here; damage is applied below for the other layers.
  if (layer == engine::LayerMask::NameToLayer("Map")) {
    if (SoundLoaderManager* sounds = SoundLoader()) sounds->AddFxSound(SoundNames::BoatHit, false);
    if (level) level->ShakeCamera();
    return;
  }
  // Layers other than Map and Bot use the port factor. Damage grows with the closing speed: a
  // factor of 2 at 3 m/s costs 6.
  const float perMetrePerSecond = layer == engine::LayerMask::NameToLayer("Bot") ? damageForImpactBot : damageForImpactPort;
  damageManager->ApplyDamage(perMetrePerSecond * glm::length(collision.relativeVelocity));
  if (level) level->ShakeCamera();
  if (boatVisual && !collision.contacts.empty()) boatVisual->ShowSparkleParticle(true, collision.contacts.front().point);
}

// Reads the strength from a part of the cloud object's name. A name with neither word counts as
// heavy, so renaming a cloud can change its rain.
PrecipitationLevel BoatEngine::PrecipitationOfCloud(std::string_view cloudName) {
  if (cloudName.find("Light") != std::string_view::npos) return PrecipitationLevel::Light;
  if (cloudName.find("Medium") != std::string_view::npos) return PrecipitationLevel::Medium;
  return PrecipitationLevel::Heavy;
}

void BoatEngine::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject()->CompareTag("Clouds")) return;
  if (LevelManager* level = LevelManager::Instance()) {
    level->PrecipitaionLevel(PrecipitationOfCloud(other.gameObject()->name()));
    level->IsRaining(true);
  }
}

void BoatEngine::OnTriggerExit(engine::Collider& other) {
  if (!other.gameObject()->CompareTag("Clouds")) return;
  if (LevelManager* level = LevelManager::Instance()) level->IsRaining(false);
}

float BoatEngine::GetBoatSpeed() const { return glm::length(Velocity()) * kMetresPerSecondToKmh; }

engine::Vector3 BoatEngine::Velocity() const { return rb ? rb->velocity() : engine::Vector3(0); }

float BoatEngine::GetBoatFuel() const { return fuelManager ? fuelManager->Fuel() : 0; }

float BoatEngine::GetBoatLife() const { return damageManager ? damageManager->Life() : 0; }

bool BoatEngine::BoatIsInCollision() const {
  const InputLimitation& l = inputLimitation;
  return l.frontPower == 1 && l.backPower == 1 && l.leftPower == 1 && l.rightPower == 1;
}

float BoatEngine::GetBoatDimmensionMare() const { return LocalZ(frontPoint) - LocalZ(backPoint); }
float BoatEngine::GetBoatDimmensionMica() const { return LocalX(rightPoint) - LocalX(leftPoint); }
float BoatEngine::GetFrontFocar() const { return LocalZ(frontFocar); }
float BoatEngine::GetBackFocar() const { return LocalZ(backFocar); }

// The state is copied before FreezeBoat clears it. A second call before ResumeBoat would store the
// frozen values over the real ones.
void BoatEngine::PauseBoat() {
  enginePowerPause = enginePower;
  currentRPMPause = currentRPM;
  backRudderRotationYPause = backRudderRotationY;
  velocityPause = Velocity();
  currentRpmFrontSideEnginePause = currentRpmFrontSideEngine;
  currentRpmBackSideEnginePause = currentRpmBackSideEngine;
  frontEnginePowerPause = frontEnginePower;
  backEnginePowerPause = backEnginePower;
  FreezeBoat();
}

// The engine is left idling, not at 0 RPM, while powers, rudder and velocity are cleared.
void BoatEngine::FreezeBoat() {
  frontEnginePower = backEnginePower = enginePower = 0;
  backRudderRotationY = 0;
  currentRpmFrontSideEngine = currentRpmBackSideEngine = 0;
  rpmFrontSideEngine = rpmBackSideEngine = 0;
  targetRPM = currentRPM = idleRPM;
  if (rb) rb->SetVelocity(engine::Vector3(0));
}

// Freezing first makes PauseBoat store the stopped state, so a later ResumeBoat leaves the ship at
// rest instead of bringing its old speed back.
void BoatEngine::StopBoatEngie() {
  FreezeBoat();
  PauseBoat();
}

// Also starts a ship with the values that InitalizeBoat put aside. The target RPM is not restored
// because the next Move works it out from the lever.
void BoatEngine::ResumeBoat() {
  enginePower = enginePowerPause;
  currentRPM = currentRPMPause;
  backRudderRotationY = backRudderRotationYPause;
  currentRpmFrontSideEngine = currentRpmFrontSideEnginePause;
  currentRpmBackSideEngine = currentRpmBackSideEnginePause;
  frontEnginePower = frontEnginePowerPause;
  backEnginePower = backEnginePowerPause;
  if (rb) rb->SetVelocity(velocityPause);
}

void BoatEngine::BoatSOS() {
  if (damageManager) damageManager->RepairSOSBoat();
  if (fuelManager) fuelManager->RefuelSOSBoat();
}

// Undoes SinkBoat by making the hull solid again; fuel and life are refilled separately by
// BoatSOS.
void BoatEngine::SosBoat() {
  SetHullSolid(true);
  if (boatVisual) boatVisual->SosBoat();
}

// A sinking hull no longer collides with the coast or traffic.
void BoatEngine::SinkBoat() {
  SetHullSolid(false);
  if (boatVisual) boatVisual->SinkBoat();
}

// Trigger colliders are skipped and keep their state; only the solid ones are switched.
void BoatEngine::SetHullSolid(bool solid) {
  for (engine::Collider* hull : gameObject()->GetComponents<engine::Collider>())
    if (!hull->isTrigger()) hull->SetEnabled(solid);
}

void BoatEngine::ActivateFloatingObjects() {
  if (boatVisual) boatVisual->ActivateFloatingObjects();
}

void BoatEngine::ApplyVisual(const UpgradeVisual* upgradeVisual) {
  if (upgradeVisual && boatVisual) boatVisual->UpdateVisualUpgrades(*upgradeVisual);
}

void BoatEngine::DropAnchor() {
  updateAnchor = true;
  if (boatVisual) {
    boatVisual->SetAnchorTrigger(AnchorPhase::Drop);
    // The lens sits on an object kept inactive between anchorings: wake both, or the
    // voyage camera, switched off for the anchoring, leaves nothing drawing.
    if (engine::Camera* camera = boatVisual->anchorCamera.get()) {
      camera->gameObject()->SetActive(true);
      camera->SetEnabled(true);
    }
  }
  // Until this fires, 4 seconds later, updateAnchor stays set and Move passes it on to the visual.
  Invoke("StopUpdateAnchor", [this] { StopUpdateAnchor(); }, kAnchorAnimationTime);
}

// Uses the same delay as DropAnchor but leaves the anchor camera alone.
void BoatEngine::LiftAnchor() {
  updateAnchor = true;
  if (boatVisual) boatVisual->SetAnchorTrigger(AnchorPhase::Lift);
  Invoke("StopUpdateAnchor", [this] { StopUpdateAnchor(); }, kAnchorAnimationTime);
}

// Returns null without a visual or an assigned camera, so callers must check.
engine::Camera* BoatEngine::GetDropAnchorCamera() const {
  return boatVisual ? boatVisual->anchorCamera.get() : nullptr;
}

void BoatEngine::RemoveIsKinematic() {
  if (rb) rb->SetIsKinematic(false);
}

// Looked up on first use and then kept. While there is no GameManager the result is null and the
// next call tries again.
SoundLoaderManager* BoatEngine::SoundLoader() {
  if (!soundLoader)
    if (GameManager* manager = GameManager::Instance()) soundLoader = manager->SoundLoader();
  return soundLoader.get();
}
