#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/math/Vector.h"

class LevelManager;
namespace engine {
class Transform;
}

// The helmsman of scripted play: sails the voyage's ship to its destination, then into
// the destination's berth, through the levers and helm buttons a player's fingers use.
// Positions are on the world map (x east, z north), which slides under the ship during
// fast passages.
class ScriptPilot {
 public:
  // One frame of steering toward `target`: "job" (the nearest job the ship can take,
  // from the open job board; "job:Palma" the one to that place), "board" (into the current port's job-board ring, until
  // the board opens), "destination" (until the docking options open) or
  // "berth" (until the anchor can drop with the ship stopped). True once there.
  bool Steer(const std::string& target, std::string& error);
  // Lets go of the helm; the next Steer starts afresh.
  void Release();

  // A sea route over the land mask from `from` to `to`, clear of the coasts where the
  // water allows; the corners only, `to` last. Straight when water doesn't link them.
  static std::vector<engine::Vector2> PlanRoute(engine::Vector2 from, engine::Vector2 to);
  // The helm (-1 port .. 1 starboard) for a heading error and a turn rate, both
  // positive to starboard, in degrees and degrees a second.
  static float HelmFor(float headingError, float turnRate);
  // The main lever for the speed wanted: a lever let go under a fifth snaps to stop,
  // so small pushes are a fifth.
  static float LeverFor(float wantedSpeed, float speed);

 private:
  enum class Phase { Passage, Approach, Creep, Hold, Unberth };
  struct Pose {
    engine::Vector2 position;
    engine::Vector2 forward;
    float speed = 0;  // along the bow, astern negative
  };
  struct Berth {
    engine::Vector2 position;
    engine::Vector2 forward;
  };

  bool TakeJob(const std::string& place, std::string& error);
  bool Begin(const std::string& target, LevelManager& level, std::string& error);
  engine::Vector2 Entry() const;
  bool ReadBerth(LevelManager& level, std::string& error);
  bool ReadBoard(LevelManager& level, std::string& error);
  bool ReadPoint(LevelManager& level, engine::Transform* point);
  Pose ReadPose(LevelManager& level) const;
  bool Passage(const Pose& pose);
  bool Unberth(const Pose& pose);
  bool Dock(const Pose& pose);
  engine::Vector2 ClearWay(const Pose& pose, engine::Vector2 point, float lookLengths);
  void SteerToward(const Pose& pose, engine::Vector2 point, float wantedSpeed);
  void SetHelm(float wanted, float current);
  void Sidestep(float across, float alignment);
  static float Thruster(float push);
  void SetLever(const std::string& name, float value, float current);
  void FollowRoute(const Pose& pose, float reach);
  void Enter(Phase phase);

  std::string target_;
  Phase phase_ = Phase::Passage;
  engine::Vector2 unberthFrom_;
  bool backingOff_ = false;
  int stuckFrames_ = 0;
  int retries_ = 0;
  float detour_ = 0;  // degrees off the way, for a while after backing off
  bool detouring_ = false;
  Berth berth_;
  float shipLength_ = 8;
  std::vector<engine::Vector2> route_;
  size_t leg_ = 0;
  float lastHeading_ = 0;
  bool hasLastHeading_ = false;
  int heldHelm_ = 0;  // -1 TurnLeft, 1 TurnRight, 0 none
  float bearAway_ = 0;  // degrees to starboard of the leg the lookout last chose
  int lookoutFrames_ = 0;
  std::map<std::string, int> leverCooldown_;  // frames until a lever may move again
  int holdFrames_ = 0;
  bool jobTapped_ = false;
};
