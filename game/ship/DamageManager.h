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

// The current ship's hull life and the land check that cuts the controls near the
// coast. Owned by the ship's motion model; the repair popup, the gauges and the ship's
// visual reach it through Instance(), which is empty once the hull is destroyed or
// DestroyInstance is called.
class DamageManager {
 public:
  float distance = 50;  // ray length of the land check (m)
  float damageForLandPerFrame = 0.1f;  // per ray and check, per km/h of speed
  float distanceForShallowWater = 50;
  InputLimitation inputLimitation;
  float highLimitToCutInput = 25;  // a control starts to fade here (m)...
  float lowLimitToCutInput = 15;   // ...and is fully cut here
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
  // The first tutorial voyage (before the anchor step) takes no damage, and a dead
  // hull takes no more.
  void ApplyDamage(float damage);
  void RepairBoat(float val);
  // A rescue guarantees at least lifeForSOS.
  void RepairSOSBoat();
  // Four rays (ahead, starboard, astern, port) 1.5 m above the ship; boatVelocity in
  // km/h sets the grounding damage.
  InputLimitation CheckCollisions(const engine::Transform& boatTransform, float boatVelocity);

  float Life() const { return life_; }
  float MaxLife() const { return maxLife; }

 private:
  // The share of the control pushing toward this direction.
  float CheckDirection(const engine::Vector3& origin, const engine::Vector3& direction, int layerMask,
                       float boatVelocity);
  GameStatusTracker* GameStatus();

  float life_ = 0;
  engine::Ref<GameStatusTracker> gameStatus;
  static inline DamageManager* instance_ = nullptr;
};
