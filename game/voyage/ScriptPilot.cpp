#include "game/voyage/ScriptPilot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/app/ScriptHooks.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIAutomation.h"
#include "game/core/GameManager.h"
#include "game/core/GameStatusTracker.h"
#include "game/core/enums/AllPorts.h"
#include "game/missions/MissionProperties.h"
#include "game/screens/AssetsLoaderManager.h"
#include "game/ship/BoatEngine.h"
#include "game/voyage/LevelManager.h"
#include "game/world/terrain/LandMask.h"
#include "game/world/terrain/SeaRoute.h"

using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float kRadToDeg = 57.2957795f;
// The berth is entered along its centre line from this many ship lengths astern.
constexpr float kApproachLengths = 6;
// Full helm for this heading error; the turn rate is checked over this many seconds.
constexpr float kFullHelmError = 25;
constexpr float kTurnLead = 1.5f;
constexpr float kHelmTolerance = 0.08f;
constexpr float kLeverStep = 0.05f;
constexpr int kLeverCooldownFrames = 15;
constexpr float kPassageLever = 0.5f;
constexpr float kMinLever = 0.2f;  // AccelerationScript::snapToZeroBelow
// Speeds in world units a second.
constexpr float kApproachSpeed = 3;
constexpr float kCreepSpeed = 0.4f;
constexpr float kStoppedSpeed = 0.25f;
constexpr float kLeverPerSpeed = 0.12f;
constexpr float kLeverGain = 0.25f;
constexpr int kStoppedFrames = 30;

float HeadingOf(Vector2 v) { return std::atan2(v.x, v.y) * kRadToDeg; }
float WrapAngle(float degrees) { return std::remainder(degrees, 360.0f); }
Vector2 Flat(Vector3 v) { return {v.x, v.z}; }
Vector2 RightOf(Vector2 forward) { return {forward.y, -forward.x}; }

GameStatusTracker* Status() { return GameManager::Instance() ? GameManager::Instance()->GameStatus() : nullptr; }

std::string CurrentPopup() {
  engine::GameObject* popup = AssetsLoaderManager::currentPopup.get();
  return popup ? popup->name() : std::string();
}

ScriptPilot& Pilot() {
  static ScriptPilot pilot;
  return pilot;
}

[[maybe_unused]] const bool installed = [] {
  engine::ScriptHooks::pilot = [](const std::string& target, std::string& error) {
    return Pilot().Steer(target, error);
  };
  return true;
}();

}  // namespace

std::vector<Vector2> ScriptPilot::PlanRoute(Vector2 from, Vector2 to) {
  return SeaRoute::Plan(LandMask::Get(), from, to);
}

float ScriptPilot::HelmFor(float headingError, float turnRate) {
  return std::clamp((headingError - turnRate * kTurnLead) / kFullHelmError, -1.0f, 1.0f);
}

float ScriptPilot::LeverFor(float wantedSpeed, float speed) {
  const float lever = std::clamp(wantedSpeed * kLeverPerSpeed + (wantedSpeed - speed) * kLeverGain, -1.0f, 1.0f);
  if (std::abs(lever) >= kMinLever) return lever;
  // Too little to hold: a fifth either way when the speed is off, else stop.
  if (std::abs(wantedSpeed - speed) < kStoppedSpeed * 0.5f) return 0;
  return std::copysign(kMinLever, lever);
}

bool ScriptPilot::Steer(const std::string& target, std::string& error) {
  if (target == "job") return TakeJob(error);
  LevelManager* level = LevelManager::Instance();
  if (!level || !level->GetBoatTransform()) {
    error = "there is no voyage with a ship";
    return false;
  }
  if (target != target_ && !Begin(target, *level, error)) return false;
  const std::string popup = CurrentPopup();
  if (target_ == "destination" && popup == "DockingModePopup") {
    Release();
    return true;
  }
  if (!popup.empty() || level->isPaused) {
    if (popup.empty()) return false;  // a popup on its way in or out
    error = "the popup " + popup + " stands in the way";
    return false;
  }
  if (level->boatEngine && level->boatEngine->GetBoatFuel() <= 0) {
    error = "the ship ran out of fuel";
    return false;
  }
  const Pose pose = ReadPose(*level);
  return target_ == "destination" ? Passage(pose) : Dock(pose);
}

// The nearest job this ship can take, tapped on its card; done once the board has gone.
bool ScriptPilot::TakeJob(std::string& error) {
  GameStatusTracker* status = Status();
  const std::string popup = CurrentPopup();
  if (status && status->ActiveMission() && popup.empty()) {
    jobTapped_ = false;
    return true;
  }
  if (jobTapped_) return false;
  if (popup != "SelectMissionPopup" || !status) {
    error = "the job board is not open";
    return false;
  }
  MissionProperties* best = nullptr;
  for (MissionProperties* card : engine::FindObjectsOfType<MissionProperties>()) {
    const MissionInfo& job = card->GetMissionInfo();
    if (!card->isActiveAndEnabled() || job.category != status->GetBoatCategory()) continue;
    if (!best || job.distance < best->GetMissionInfo().distance) best = card;
  }
  if (!best) {
    error = "the job board has no job for this ship";
    return false;
  }
  // A card still sliding in can't be reached yet: try again next frame.
  engine::ui::Button* button = best->GetComponent<engine::ui::Button>();
  if (!button || !engine::ui::ClickButton(*button)) return false;
  jobTapped_ = true;
  const MissionInfo& job = best->GetMissionInfo();
  char line[160];
  std::snprintf(line, sizeof line, "Pilot: takes the job to %s, %.0f units for %d coins",
                std::string(EnumName(job.portName)).c_str(), job.distance * 10, job.prize);
  engine::Log::Info(line);
  return false;
}

bool ScriptPilot::Begin(const std::string& target, LevelManager& level, std::string& error) {
  if (target != "destination" && target != "berth") {
    error = "the pilot knows \"job\", \"destination\" and \"berth\"";
    return false;
  }
  if (!ReadBerth(level, error)) return false;
  target_ = target;
  shipLength_ = std::max(level.GetBoatWidth(), 1.0f);
  const Vector2 approach = berth_.position - Entry() * (kApproachLengths * shipLength_);
  route_ = PlanRoute(ReadPose(level).position, approach);
  leg_ = 0;
  hasLastHeading_ = false;
  holdFrames_ = 0;
  Enter(target == "destination" ? Phase::Passage : Phase::Approach);
  char line[160];
  std::snprintf(line, sizeof line, "Pilot: %s, %zu legs to %.0f %.0f", target.c_str(), route_.size(), approach.x,
                approach.y);
  engine::Log::Info(line);
  return true;
}

// Berths face the open water, the way a ship leaves them: it comes in bow first from there.
Vector2 ScriptPilot::Entry() const { return berth_.forward; }

bool ScriptPilot::ReadBerth(LevelManager& level, std::string& error) {
  GameStatusTracker* status = Status();
  const auto port = status ? ParseEnum<AllPorts>(status->GetDestinationPort()) : std::nullopt;
  engine::Transform* berth = port ? level.GetParkingTransform(*port) : nullptr;
  engine::Transform* map = level.GetMapTransform();
  if (!berth || !map) {
    error = "no job with a destination berth";
    return false;
  }
  const Vector3 at = map->InverseTransformPoint(berth->position());
  berth_.position = Flat(at);
  berth_.forward = glm::normalize(Flat(map->InverseTransformPoint(berth->position() + berth->forward()) - at));
  return true;
}

ScriptPilot::Pose ScriptPilot::ReadPose(LevelManager& level) const {
  engine::Transform* ship = level.GetBoatTransform();
  engine::Transform* map = level.GetMapTransform();
  Pose pose;
  const Vector3 at = map ? map->InverseTransformPoint(ship->position()) : ship->position();
  const Vector3 ahead = map ? map->InverseTransformPoint(ship->position() + ship->forward()) : at + ship->forward();
  pose.position = Flat(at);
  pose.forward = glm::normalize(Flat(ahead - at));
  pose.speed = glm::dot(level.GetBoatVelocity(), ship->forward());
  return pose;
}

void ScriptPilot::Enter(Phase phase) {
  phase_ = phase;
  static constexpr const char* names[] = {"passage", "approach", "creep", "hold"};
  engine::Log::Info(std::string("Pilot: ") + names[int(phase)]);
}

void ScriptPilot::FollowRoute(const Pose& pose, float reach) {
  while (leg_ + 1 < route_.size() && glm::length(route_[leg_] - pose.position) < reach) ++leg_;
}

bool ScriptPilot::Passage(const Pose& pose) {
  FollowRoute(pose, std::max(4 * shipLength_, 60.0f));
  SteerToward(pose, route_[leg_], INFINITY);
  return false;
}

bool ScriptPilot::Dock(const Pose& pose) {
  const Vector2 offset = pose.position - berth_.position;
  const Vector2 entry = Entry();
  const float along = glm::dot(offset, entry);  // short of the berth: negative
  const float across = glm::dot(offset, RightOf(entry));
  const float alignment = WrapAngle(HeadingOf(entry) - HeadingOf(pose.forward));
  const bool anchorReady = engine::ui::FindButton("AncoraButton") != nullptr;
  const float length = shipLength_;
  if (phase_ == Phase::Approach) {
    FollowRoute(pose, 1.5f * length);
    const bool onLine = along < -length && along > -1.5f * kApproachLengths * length &&
                        std::abs(across) < 0.5f * length && std::abs(alignment) < 30;
    if (onLine || (leg_ + 1 == route_.size() && glm::length(route_[leg_] - pose.position) < 1.5f * length))
      Enter(Phase::Creep);
    else
      SteerToward(pose, route_[leg_], kApproachSpeed);
  }
  if (phase_ == Phase::Creep) {
    if (along > -0.25f || anchorReady) {
      Enter(Phase::Hold);
    } else {
      // Pure pursuit of the centre line: the aim runs ahead along it, never past the berth's bow.
      const float lead = std::clamp(-along * 0.5f, length, 3 * length);
      const float aim = std::min(along + lead, length);
      const float wanted = std::clamp(-along * 0.12f, kCreepSpeed, kApproachSpeed);
      SteerToward(pose, berth_.position + entry * aim, wanted);
    }
  }
  if (phase_ != Phase::Hold) return false;
  SteerToward(pose, berth_.position + entry * (3 * length), 0);
  const bool stopped = std::abs(pose.speed) < kStoppedSpeed;
  holdFrames_ = stopped && anchorReady ? holdFrames_ + 1 : 0;
  if (holdFrames_ < kStoppedFrames) return false;
  Release();
  return true;
}

void ScriptPilot::SteerToward(const Pose& pose, Vector2 point, float wantedSpeed) {
  LevelManager* level = LevelManager::Instance();
  const float heading = HeadingOf(pose.forward);
  const float dt = engine::Time::deltaTime();
  const float turnRate = hasLastHeading_ && dt > 0 ? WrapAngle(heading - lastHeading_) / dt : 0;
  lastHeading_ = heading;
  hasLastHeading_ = true;
  const float error = WrapAngle(HeadingOf(point - pose.position) - heading);
  const InputProperties& input = level->GetInputProperties();
  SetHelm(HelmFor(error, turnRate), input.turn);
  const float lever = std::isinf(wantedSpeed) ? kPassageLever : LeverFor(wantedSpeed, pose.speed);
  SetLever("MainEngine", lever, input.accelerationEngineMainPercent);
}

void ScriptPilot::SetHelm(float wanted, float current) {
  const int hold = current < wanted - kHelmTolerance ? 1 : current > wanted + kHelmTolerance ? -1 : 0;
  if (hold == heldHelm_ || !engine::ScriptHooks::press) return;
  if (heldHelm_ != 0) engine::ScriptHooks::press(heldHelm_ > 0 ? "TurnRight" : "TurnLeft", false);
  heldHelm_ = hold != 0 && engine::ScriptHooks::press(hold > 0 ? "TurnRight" : "TurnLeft", true) ? hold : 0;
}

void ScriptPilot::SetLever(const char* name, float value, float current) {
  if (leverCooldown_ > 0) --leverCooldown_;
  if (leverCooldown_ > 0 || std::abs(value - current) < kLeverStep || !engine::ScriptHooks::drag) return;
  engine::ScriptHooks::drag(name, value);
  leverCooldown_ = kLeverCooldownFrames;
}

void ScriptPilot::Release() {
  if (heldHelm_ != 0 && engine::ScriptHooks::press)
    engine::ScriptHooks::press(heldHelm_ > 0 ? "TurnRight" : "TurnLeft", false);
  heldHelm_ = 0;
  target_.clear();
  leverCooldown_ = 0;
}
