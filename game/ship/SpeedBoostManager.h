#pragma once
#include <array>

#include "game/core/Singleton.h"
#include "game/ship/SpeedBoostType.h"

class GameStatusTracker;

// The speed level of long passages: rises toward 10 in open water away from land
// and ports (35 with a bought boost switched on) and drops to 1 near them. The
// voyage shifts the world by it; the ship's own physics never change.
class SpeedBoostManager : public Singleton<SpeedBoostManager> {
 public:
  static constexpr float minPortDistanceArrival = 200;
  static constexpr float maxSpeedboostDistance = 300;
  static constexpr float minSpeedFactor = 1;
  static constexpr float autoMaxSpeedFactor = 10;
  static constexpr float manualMaxSpeedfactor = 35;
  static constexpr float minPortDistanceDeparture = 70;
  static constexpr float minLandDistance = 80;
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

 private:
  float Interpolate(float distance, float lowerLimit);
  GameStatusTracker* GameStatus();

  bool canUseSpeedBoost_ = false;
  bool portIsClose_ = false;
  bool hasSpeedBoost_ = false;
  engine::Ref<GameStatusTracker> gameStatus;
};
