#pragma once
#include <array>

#include "engine/math/Vector.h"
#include "game/core/Singleton.h"
#include "game/ship/SpeedBoostType.h"

class GameStatusTracker;
class LandMask;

// The speed level of long passages: rises toward 10 in open water away from land
// and ports (35 with a bought boost switched on) and drops to 1 near them. The
// voyage shifts the world by it; the ship's own physics never change. The course
// limits it too: a helm that is over ends the passage, and land ahead on the land mask
// ends it lookAheadSeconds of plain sailing short of the coast.
class SpeedBoostManager : public Singleton<SpeedBoostManager> {
 public:
  static constexpr float minPortDistanceArrival = 200;
  static constexpr float maxSpeedboostDistance = 300;
  static constexpr float minSpeedFactor = 1;
  static constexpr float autoMaxSpeedFactor = 10;
  static constexpr float manualMaxSpeedfactor = 35;
  static constexpr float minPortDistanceDeparture = 70;
  static constexpr float minLandDistance = 80;
  // The passage never runs so fast that land ahead is nearer than this many seconds away.
  static constexpr float lookAheadSeconds = 4;
  static constexpr float helmDeadBand = 0.1f;
  // Above this level the passage is shown as on.
  static constexpr float fastPassageLevel = 1.5f;
  static constexpr std::array<SpeedBoostType, 3> speedBoostType{{
      {SpeedBoostCategory::Coins, 8},
      {SpeedBoostCategory::VideoReward, 15},
      {SpeedBoostCategory::Credits, 35},
  }};

  float minDistance = 0;
  float maxDistance = maxSpeedboostDistance;
  float maxSpeedFactor = autoMaxSpeedFactor;
  float speedLevel = minSpeedFactor;
  bool cameraSlowDown = false;
  bool speedBoostActive = false;
  float oldSpeedLevel = minSpeedFactor;
  float currentSpeedLevel = minSpeedFactor;

  void Initialize(bool _hasSpeedBoost, SpeedBoostCategory _category);
  void UpdateSpeedBoost(float portDistance, float landDistance, bool isArriving);
  // Caps the level by the ship's course (map-space position and velocity, helm -1..1);
  // a lower cap takes effect at once, like every fall.
  void LimitToCourse(const engine::Vector3& mapPosition, const engine::Vector3& velocity, float helm);
  bool IsFastPassage() const { return speedLevel > fastPassageLevel; }

  float GetSpeedLevel() const { return speedLevel; }
  bool CanUseSpeedBoost() const { return canUseSpeedBoost_; }
  // Clearing the permission also switches a running boost off; granting it again
  // leaves the boost off until the player switches it on.
  void SetCanUseSpeedBoost(bool value);
  bool PortIsClose() const { return portIsClose_; }
  bool HasSpeedBoost() const { return hasSpeedBoost_; }
  void SetCameraSpeedfactor(bool fixedCamera) { cameraSlowDown = fixedCamera; }

  void ModifySpeedBoost();
  bool IsActive() const { return speedBoostActive; }
  void DeactivateSpeedBoost() { speedBoostActive = false; }
  void BuySpeedBoost(SpeedBoostCategory category);
  void RemoveSpeedBoost();
  static float GetXSpeedBoost(SpeedBoostCategory category);

  // The level the ship should reach at these distances.
  float SetSpeedLevel(float portDistance, float landDistance, bool isArriving);
  // How far along a course (a unit direction in map space) the first land or the map's
  // edge lies, up to reach; reach when the mask is missing.
  static float LandAhead(const LandMask& mask, const engine::Vector2& from, const engine::Vector2& direction,
                         float reach);

 private:
  float Interpolate(float distance, float lowerLimit);
  static float CourseCeiling(const engine::Vector3& mapPosition, const engine::Vector3& velocity, float helm);
  GameStatusTracker* GameStatus();

  bool canUseSpeedBoost_ = false;
  bool portIsClose_ = false;
  bool hasSpeedBoost_ = false;
  float courseCeiling_ = manualMaxSpeedfactor;
  engine::Ref<GameStatusTracker> gameStatus;
};
