#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/core/save/SavedProperties.h"
#include "game/ship/InputLimitation.h"

namespace engine {
class Transform;
}
class GameStatusTracker;

// The current ship's hull life and the land check that limits the controls near the
// coast. Owned by the ship's motion model; the repair popup, the gauges and the ship's
// visual reach it through Instance(), which is empty once the hull is destroyed or
// DestroyInstance is called.
class DamageManager {
 public:
  float distance = 50;  // ray length of the land check (m)
  float damageForLandPerFrame = 0.1f;  // per check while driving into land, per km/h toward it
  InputLimitation inputLimitation;
  // Clearance from the hull to the land (m): a control pushing toward it is free beyond
  // the high limit plus the stopping distance, and cut within the low limit plus it.
  float highLimitToCutInput = 5;
  float lowLimitToCutInput = 2;
  float stoppingTime = 6;  // s: the stopping distance is the speed toward the land times this
  std::string layerForRaycast = "Map";
  float maxLife = MyBoat::intactHull;
  float lifeForSOS = 15;

  DamageManager();
  ~DamageManager();
  DamageManager(const DamageManager&) = delete;
  DamageManager& operator=(const DamageManager&) = delete;

  static DamageManager* Instance() { return instance_; }
  static void DestroyInstance() { instance_ = nullptr; }

  // A saved life of -1 means none was saved: the hull starts intact.
  void Initialize(float _life, float _distance);
  // How far the hull reaches from the ship's origin toward the bow, starboard, stern and
  // port; clearances are measured from there.
  void SetHullReach(float bow, float starboard, float stern, float port);
  // The first tutorial voyage (before the anchor step) takes no damage, and a dead
  // hull takes no more.
  void ApplyDamage(float damage);
  void RepairBoat(float val);
  // A rescue guarantees at least lifeForSOS.
  void RepairSOSBoat();
  // Four rays (ahead, starboard, astern, port) 1.5 m above the ship. Each side's share
  // falls with the clearance left once the ship's stopping distance toward it (from
  // boatVelocity, m/s) is taken off, so a ship creeps up to a quay but cannot ram one.
  InputLimitation CheckCollisions(const engine::Transform& boatTransform, const engine::Vector3& boatVelocity);

  float Life() const { return life_; }
  float MaxLife() const { return maxLife; }

 private:
  // The share of the control pushing toward this direction.
  float CheckDirection(const engine::Vector3& origin, const engine::Vector3& direction, float hullReach,
                       int layerMask, const engine::Vector3& boatVelocity);
  GameStatusTracker* GameStatus();

  float life_ = 0;
  float hullReach_[4] = {0, 0, 0, 0};  // ahead, starboard, astern, port
  engine::Ref<GameStatusTracker> gameStatus;
  static inline DamageManager* instance_ = nullptr;
};
