#include "game/voyage/ScriptPilot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/math/Mathf.h"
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
#include "game/docking/BerthLane.h"
#include "game/missions/MissionProperties.h"
#include "game/screens/AssetsLoaderManager.h"
#include "game/ship/BoatEngine.h"
#include "game/voyage/LevelManager.h"
#include "game/world/ports/PortsManager.h"
#include "game/world/terrain/LandMask.h"
#include "game/world/terrain/SeaRoute.h"

using engine::Vector2;
using engine::Vector3;

namespace {

// Full helm for this heading error; the turn rate is checked over this many seconds.
constexpr float kFullHelmError = 25;
constexpr float kTurnLead = 1.5f;
constexpr float kHelmTolerance = 0.08f;
constexpr float kLeverStep = 0.05f;
constexpr int kLeverCooldownFrames = 15;
constexpr float kPassageLever = 0.5f;
constexpr float kAsternHelm = -1;
constexpr float kMinLever = 0.2f;  // AccelerationScript::snapToZeroBelow
// Speeds in world units a second.
constexpr float kApproachSpeed = 3;
constexpr float kCreepSpeed = 0.4f;
constexpr float kStoppedSpeed = 0.25f;
constexpr float kLeverPerSpeed = 0.12f;
constexpr float kLeverGain = 0.25f;
constexpr int kStoppedFrames = 30;
constexpr int kStuckFrames = 300;
constexpr float kDetourStep = 40;
constexpr float kDetourLengths = 5;
// Full thrust sideways this far off the centre line (in ship lengths), full turn this many
// degrees off its heading.
constexpr float kSidestepSpan = 0.25f;
constexpr float kSidestepTurn = 20;
// The lookout: this many ship lengths ahead (about two turning circles at passage speed, one
// inside a harbour), every few frames, bearing away up to 75 degrees.
constexpr float kPassageLookout = 6;
constexpr float kHarbourLookout = 3;
constexpr int kLookoutFrames = 10;
constexpr float kBearAwayStep = 15;
constexpr float kMaxBearAway = 75;

float HeadingOf(Vector2 v) { return std::atan2(v.x, v.y) * engine::Mathf::Rad2Deg; }
float WrapAngle(float degrees) { return std::remainder(degrees, 360.0f); }
Vector2 XZ(Vector3 v) { return {v.x, v.z}; }
Vector2 RightOf(Vector2 forward) { return {forward.y, -forward.x}; }
// Turned by `degrees` to starboard (clockwise seen from above).
Vector2 Rotated(Vector2 v, float degrees) {
  const float r = degrees / engine::Mathf::Rad2Deg, c = std::cos(r), s = std::sin(r);
  return {v.x * c + v.y * s, -v.x * s + v.y * c};
}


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
  if (target == "job" || target.rfind("job:", 0) == 0) return TakeJob(target.size() > 4 ? target.substr(4) : "", error);
  LevelManager* level = LevelManager::Instance();
  if (!level || !level->GetBoatTransform()) {
    error = "there is no voyage with a ship";
    return false;
  }
  if (target != target_ && !Begin(target, *level, error)) return false;
  const std::string popup = CurrentPopup();
  if ((target_ == "destination" && popup == "DockingModePopup") ||
      (target_ == "board" && popup == "SelectMissionPopup")) {
    Release();
    return true;
  }
  // A lesson card ends the leg: the player reads it, and the next leg to the same
  // target sails on with the same plan.
  if (popup.rfind("Tutorials/", 0) == 0) return true;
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
  if (phase_ == Phase::Unberth) return Unberth(pose);
  return target_ == "berth" ? Dock(pose) : Passage(pose);
}

// The nearest job this ship can take, tapped on its card; done once the board has gone.
bool ScriptPilot::TakeJob(const std::string& place, std::string& error) {
  GameStatusTracker* status = GameManager::Status();
  const std::string popup = CurrentPopup();
  if (status && status->ActiveMission() && popup != "SelectMissionPopup") {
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
    if (!place.empty() && EnumName(job.portName) != place) continue;
    if (!best || job.distance < best->GetMissionInfo().distance) best = card;
  }
  if (!best) {
    error = "the job board has no job for this ship";
    return false;
  }
  // A card still sliding in can't be reached yet: try again next frame. The tap lands on
  // whatever lies there all the same, maybe another card: never sail off on that job.
  const MissionInfo job = best->GetMissionInfo();
  const std::string wanted(EnumName(job.portName));
  engine::ui::Button* button = best->GetComponent<engine::ui::Button>();
  const bool reached = button && engine::ui::ClickButton(*button);
  if (status->ActiveMission() && status->GetDestinationPort() != wanted) {
    error = "the tap on the job to " + wanted + " took the job to " + status->GetDestinationPort();
    return false;
  }
  if (!reached) return false;
  jobTapped_ = true;
  char line[160];
  std::snprintf(line, sizeof line, "Pilot: takes the job to %s, %.0f units for %d coins",
                wanted.c_str(), job.distance * 10, job.prize);
  engine::Log::Info(line);
  return false;
}

bool ScriptPilot::Begin(const std::string& target, LevelManager& level, std::string& error) {
  if (target != "destination" && target != "berth" && target != "board") {
    error = "the pilot knows \"job\", \"board\", \"destination\" and \"berth\"";
    return false;
  }
  if (target == "board" ? !ReadBoard(level, error) : !ReadBerth(level, error)) return false;
  target_ = target;
  shipLength_ = std::max(level.GetBoatWidth(), 1.0f);
  // The job board's ring is sailed into; a berth is entered along its centre line.
  const Vector2 approach =
      target == "board" ? berth_.position : berth_.position - Entry() * (BerthLane::kLengths * shipLength_);
  const Pose pose = ReadPose(level);
  route_ = PlanRoute(pose.position, approach);
  leg_ = 0;
  hasLastHeading_ = false;
  holdFrames_ = 0;
  stuckFrames_ = 0;
  retries_ = 0;
  detouring_ = false;
  backingOff_ = false;
  unberthFrom_ = pose.position;
  // A ship lies in its berth bow to the quay: what lies astern is reached by backing out first.
  if (target != "berth" && glm::dot(pose.forward, route_.front() - pose.position) < 0)
    Enter(Phase::Unberth);
  else
    Enter(target == "berth" ? Phase::Approach : Phase::Passage);
  char line[160];
  std::snprintf(line, sizeof line, "Pilot: %s, %zu legs to %.0f %.0f", target.c_str(), route_.size(), approach.x,
                approach.y);
  engine::Log::Info(line);
  return true;
}

// Berths face the open water, the way a ship leaves them: it comes in bow first from there.
Vector2 ScriptPilot::Entry() const { return berth_.forward; }

bool ScriptPilot::ReadBerth(LevelManager& level, std::string& error) {
  GameStatusTracker* status = GameManager::Status();
  const auto port = status ? ParseEnum<AllPorts>(status->GetDestinationPort()) : std::nullopt;
  if (!ReadPoint(level, port ? level.GetParkingTransform(*port) : nullptr)) {
    error = "no job with a destination berth";
    return false;
  }
  return true;
}

bool ScriptPilot::ReadBoard(LevelManager& level, std::string& error) {
  GameStatusTracker* status = GameManager::Status();
  const auto port = status ? ParseEnum<AllPorts>(status->GetCurrentPort()) : std::nullopt;
  PortsManager* ports = level.GetPortsManager();
  if (status && status->ActiveMission()) {
    error = "a job is running: the board is closed";
    return false;
  }
  if (!ReadPoint(level, port && ports ? ports->GetSelectMissionTransform(*port) : nullptr)) {
    error = "no job board at the current port";
    return false;
  }
  return true;
}

// Keeps a point of the current place, in map space, as the pilot's berth.
bool ScriptPilot::ReadPoint(LevelManager& level, engine::Transform* berth) {
  engine::Transform* map = level.GetMapTransform();
  if (!berth || !map) return false;
  const Vector3 at = map->InverseTransformPoint(berth->position());
  berth_.position = XZ(at);
  berth_.forward = glm::normalize(XZ(map->InverseTransformPoint(berth->position() + berth->forward()) - at));
  return true;
}

ScriptPilot::Pose ScriptPilot::ReadPose(LevelManager& level) const {
  engine::Transform* ship = level.GetBoatTransform();
  engine::Transform* map = level.GetMapTransform();
  Pose pose;
  const Vector3 at = map ? map->InverseTransformPoint(ship->position()) : ship->position();
  const Vector3 ahead = map ? map->InverseTransformPoint(ship->position() + ship->forward()) : at + ship->forward();
  pose.position = XZ(at);
  pose.forward = glm::normalize(XZ(ahead - at));
  pose.speed = glm::dot(level.GetBoatVelocity(), ship->forward());
  return pose;
}

void ScriptPilot::Enter(Phase phase) {
  phase_ = phase;
  static constexpr const char* names[] = {"passage", "approach", "creep", "hold", "unberth"};
  engine::Log::Info(std::string("Pilot: ") + names[int(phase)]);
}

// On to the next corner once this one is within reach, or within a wider reach when the next
// is in sight: a corner at a point of land may lie closer to the shore than the land check lets
// a ship go.
void ScriptPilot::FollowRoute(const Pose& pose, float reach) {
  const float sighted = std::max(reach, std::max(4 * shipLength_, 60.0f));
  while (leg_ + 1 < route_.size()) {
    const float distance = glm::length(route_[leg_] - pose.position);
    if (distance >= reach && (distance >= sighted || !SeaRoute::InSight(LandMask::Get(), pose.position, route_[leg_ + 1])))
      break;
    ++leg_;
  }
}

bool ScriptPilot::Passage(const Pose& pose) {
  FollowRoute(pose, std::max(4 * shipLength_, 60.0f));
  // Held fast by something ahead (a breakwater's end, a quay): back off and come again.
  stuckFrames_ = std::abs(pose.speed) < kStoppedSpeed ? stuckFrames_ + 1 : 0;
  if (stuckFrames_ > kStuckFrames) {
    stuckFrames_ = 0;
    backingOff_ = true;
    unberthFrom_ = pose.position;
    // Each new try comes at it from further to one side, then the other.
    ++retries_;
    detour_ = (retries_ % 2 ? 1 : -1) * kDetourStep * float((retries_ + 1) / 2);
    detouring_ = true;
    Enter(Phase::Unberth);
    return false;
  }
  // The detour holds until the ship has made good way from where it backed off to.
  if (detouring_ && glm::length(pose.position - unberthFrom_) > kDetourLengths * shipLength_) detouring_ = false;
  if (detouring_) {
    SteerToward(pose, pose.position + Rotated(route_[leg_] - pose.position, detour_), INFINITY);
    return false;
  }
  SteerToward(pose, ClearWay(pose, route_[leg_], kPassageLookout), INFINITY);
  return false;
}

// Astern with the stern aimed at the first point, two ship lengths clear of the berth,
// and on while that point still lies astern and near: a ring just behind is reached backing.
// Backing off from an obstacle goes straight astern for a ship length and a half.
bool ScriptPilot::Unberth(const Pose& pose) {
  const Vector2 toTarget = route_.front() - pose.position;
  const bool astern =
      !backingOff_ && glm::dot(pose.forward, toTarget) < 0 && glm::length(toTarget) < 8 * shipLength_;
  const float clear = (backingOff_ ? 1.5f : 2) * shipLength_;
  if (glm::length(pose.position - unberthFrom_) > clear && !astern) {
    backingOff_ = false;
    unberthFrom_ = pose.position;
    Enter(Phase::Passage);
    return false;
  }
  const InputProperties& input = LevelManager::Instance()->GetInputProperties();
  // The stern is aimed at the target: astern, the helm works the other way round.
  const float sternError = backingOff_ ? 0 : WrapAngle(HeadingOf(toTarget) - HeadingOf(-pose.forward));
  SetHelm(kAsternHelm * std::clamp(sternError / kFullHelmError, -1.0f, 1.0f), input.turn);
  SetLever("MainEngine", -kPassageLever, input.accelerationEngineMainPercent);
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
    const bool onLine = along < -length && along > -1.5f * BerthLane::kLengths * length &&
                        std::abs(across) < 0.5f * length && std::abs(alignment) < 30;
    if (onLine || (leg_ + 1 == route_.size() && glm::length(route_[leg_] - pose.position) < 1.5f * length))
      Enter(Phase::Creep);
    else
      SteerToward(pose, ClearWay(pose, route_[leg_], kHarbourLookout), kApproachSpeed);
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
      Sidestep(across, alignment);
    }
  }
  if (phase_ != Phase::Hold) return false;
  SteerToward(pose, berth_.position + entry * (3 * length), 0);
  Sidestep(across, alignment);
  const bool stopped = std::abs(pose.speed) < kStoppedSpeed;
  holdFrames_ = stopped && anchorReady ? holdFrames_ + 1 : 0;
  if (holdFrames_ < kStoppedFrames) return false;
  Release();
  return true;
}

// The land mask is coarser than the coast: a point of land or a pier can stand on a leg that
// the mask calls water. Looking a few lengths ahead as a captain would, the ship bears away to
// the nearest side that is clear, and back onto the leg once it is.
Vector2 ScriptPilot::ClearWay(const Pose& pose, Vector2 point, float lookLengths) {
  if (--lookoutFrames_ > 0) return pose.position + Rotated(point - pose.position, bearAway_);
  lookoutFrames_ = kLookoutFrames;
  engine::Transform* map = LevelManager::Instance()->GetMapTransform();
  const Vector2 way = point - pose.position;
  const float distance = glm::length(way);
  if (!map || distance < 1e-3f) return point;
  const float look = std::min(distance, lookLengths * shipLength_);
  const float reach = LevelManager::Instance()->GetBoatHeight() / 2 + BerthLane::kMargin;
  const auto clear = [&](float turn) {
    const Vector2 ahead = pose.position + Rotated(way / distance, turn) * look;
    return !BerthLane::FirstObstacle(map->TransformPoint({pose.position.x, 0, pose.position.y}),
                                     map->TransformPoint({ahead.x, 0, ahead.y}), reach);
  };
  // Keep to the side already taken, so the bow doesn't swing from one side to the other.
  const float side = bearAway_ < 0 ? -1 : 1;
  bearAway_ = 0;
  bool found = clear(0);
  for (float turn = kBearAwayStep; !found && turn <= kMaxBearAway; turn += kBearAwayStep)
    for (const float turnTo : {side * turn, -side * turn})
      if (!found && clear(turnTo)) {
        bearAway_ = turnTo;
        found = true;
      }
  return pose.position + Rotated(way, bearAway_);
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

// At creeping speed the rudder bites little: the thrusters walk the ship onto the centre
// line (both pushing one way) and square it up (pushing against each other).
void ScriptPilot::Sidestep(float across, float alignment) {
  const float shift = -across / (kSidestepSpan * shipLength_);
  const float turn = alignment / kSidestepTurn;
  const InputProperties& input = LevelManager::Instance()->GetInputProperties();
  SetLever("FrontEngine", Thruster(shift + turn), input.accelerationEngineFrontPercent);
  SetLever("BackEngine", Thruster(shift - turn), input.accelerationEngineBackPercent);
}

float ScriptPilot::Thruster(float push) {
  const float lever = std::clamp(push, -1.0f, 1.0f);
  return std::abs(lever) < kMinLever ? 0 : lever;
}

void ScriptPilot::SetHelm(float wanted, float current) {
  const int hold = current < wanted - kHelmTolerance ? 1 : current > wanted + kHelmTolerance ? -1 : 0;
  if (hold == heldHelm_ || !engine::ScriptHooks::press) return;
  if (heldHelm_ != 0) engine::ScriptHooks::press(heldHelm_ > 0 ? "TurnRight" : "TurnLeft", false);
  heldHelm_ = hold != 0 && engine::ScriptHooks::press(hold > 0 ? "TurnRight" : "TurnLeft", true) ? hold : 0;
}

void ScriptPilot::SetLever(const std::string& name, float value, float current) {
  int& cooldown = leverCooldown_[name];
  if (cooldown > 0) --cooldown;
  if (cooldown > 0 || std::abs(value - current) < kLeverStep || !engine::ScriptHooks::drag) return;
  engine::ScriptHooks::drag(name, value);
  cooldown = kLeverCooldownFrames;
}

void ScriptPilot::Release() {
  if (heldHelm_ != 0 && engine::ScriptHooks::press)
    engine::ScriptHooks::press(heldHelm_ > 0 ? "TurnRight" : "TurnLeft", false);
  heldHelm_ = 0;
  target_.clear();
  // The thrusters are let go; the main lever stays where the last phase left it.
  if (engine::ScriptHooks::drag)
    for (const char* thruster : {"FrontEngine", "BackEngine"}) engine::ScriptHooks::drag(thruster, 0);
  leverCooldown_.clear();
}
