#include "game/voyage/ScriptPilot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <queue>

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
#include "game/voyage/RouteGrid.h"
#include "game/world/terrain/LandMask.h"

using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float kRadToDeg = 57.2957795f;
// Sailing close along a coast costs up to this much more than open water.
constexpr float kCoastPenalty = 3;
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

// A* over the grid's water cells; the two end cells may be land (a berth on a quay).
std::vector<int> SearchCells(RouteGrid& grid, int start, int goal) {
  const Vector2 target = grid.Centre(goal);
  std::vector<float> cost(grid.size(), INFINITY);
  std::vector<int> parent(grid.size(), -1);
  using Entry = std::pair<float, int>;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
  cost[size_t(start)] = 0;
  open.push({0, start});
  while (!open.empty()) {
    const auto [estimate, at] = open.top();
    open.pop();
    if (at == goal) break;
    if (estimate - glm::length(grid.Centre(at) - target) > cost[size_t(at)] + 1e-3f) continue;
    const int x = at % grid.width(), y = at / grid.width();
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) {
        const int nx = x + dx, ny = y + dy;
        if ((dx == 0 && dy == 0) || nx < 0 || ny < 0 || nx >= grid.width() || ny >= grid.height()) continue;
        const int next = ny * grid.width() + nx;
        const float clearance = grid.Clearance(next);
        if (clearance <= 0 && next != goal) continue;
        const float penalty = 1 + kCoastPenalty * std::max(0.0f, 1 - clearance / RouteGrid::kClearance);
        const float step = grid.cell() * ((dx != 0 && dy != 0) ? 1.41421356f : 1.0f) * penalty;
        if (cost[size_t(at)] + step >= cost[size_t(next)]) continue;
        cost[size_t(next)] = cost[size_t(at)] + step;
        parent[size_t(next)] = at;
        open.push({cost[size_t(next)] + glm::length(grid.Centre(next) - target), next});
      }
  }
  std::vector<int> cells;
  if (start != goal && parent[size_t(goal)] < 0) return cells;
  for (int at = goal; at >= 0; at = parent[size_t(at)]) cells.push_back(at);
  std::reverse(cells.begin(), cells.end());
  return cells;
}

// A straight run from a to b that keeps at least `clearance` from the coast.
bool ClearRun(const RouteGrid& grid, Vector2 a, Vector2 b, float clearance) {
  const float length = glm::length(b - a);
  const int samples = std::max(1, int(length / (grid.cell() * 0.5f)));
  for (int i = 1; i < samples; ++i)
    if (grid.Clearance(a + (b - a) * (float(i) / float(samples))) < clearance) return false;
  return true;
}

// The cells' path cut to its corners: each leg runs as far as it can without coming
// nearer the coast than the cells it replaces did.
std::vector<Vector2> Corners(RouteGrid& grid, const std::vector<int>& cells, Vector2 from, Vector2 to) {
  std::vector<Vector2> points{from};
  for (size_t i = 1; i + 1 < cells.size(); ++i) points.push_back(grid.Centre(cells[i]));
  points.push_back(to);
  std::vector<float> clearance(points.size(), RouteGrid::kClearance);
  for (size_t i = 1; i + 1 < points.size(); ++i) clearance[i] = grid.Clearance(cells[i]);
  std::vector<Vector2> corners;
  for (size_t i = 0; i + 1 < points.size();) {
    size_t reach = i + 1;
    float needed = std::min(clearance[i], clearance[i + 1]);
    for (size_t j = i + 2; j < points.size(); ++j) {
      const float tighter = std::min(needed, clearance[j]);
      if (!ClearRun(grid, points[i], points[j], tighter - grid.cell() * 0.5f)) break;
      reach = j;
      needed = tighter;
    }
    corners.push_back(points[reach]);
    i = reach;
  }
  return corners;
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
  RouteGrid grid(LandMask::Get(), from, to);
  const std::vector<int> cells = SearchCells(grid, grid.Index(from), grid.Index(to));
  if (cells.empty()) return {to};
  return Corners(grid, cells, from, to);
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
