#include "game/ship/SpeedBoostManager.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "game/core/GameManager.h"
#include "game/core/GameStatusTracker.h"

REGISTER_COMPONENT(SpeedBoostManager);

void SpeedBoostManager::Initialize(bool _hasSpeedBoost, SpeedBoostCategory) {
  hasSpeedBoost_ = _hasSpeedBoost;
  maxDistance = maxSpeedboostDistance;
}

void SpeedBoostManager::UpdateSpeedBoost(float portDistance, float landDistance, bool isArriving) {
  currentSpeedLevel = SetSpeedLevel(portDistance, landDistance, isArriving);
  float level = currentSpeedLevel;
  if (currentSpeedLevel > oldSpeedLevel) {
    // Rises are gradual; falls near land and ports take effect at once.
    float k = std::clamp(engine::Time::deltaTime(), 0.0f, 1.0f);
    level = oldSpeedLevel + (currentSpeedLevel - oldSpeedLevel) * k;
  }
  speedLevel = oldSpeedLevel = std::max(level, minSpeedFactor);
}

float SpeedBoostManager::SetSpeedLevel(float portDistance, float landDistance, bool isArriving) {
  if (cameraSlowDown) return minSpeedFactor;
  portIsClose_ = false;
  float distance;
  float lowerLimit;
  if (isArriving) {
    if (portDistance < minPortDistanceArrival) {
      portIsClose_ = true;
      return minSpeedFactor;
    }
    if (portDistance < maxSpeedboostDistance) {
      distance = portDistance;
      lowerLimit = minPortDistanceArrival;
    } else {
      distance = std::min(portDistance, landDistance);
      lowerLimit = minLandDistance;
    }
  } else {
    if (portDistance <= minPortDistanceDeparture) {
      portIsClose_ = true;
      return minSpeedFactor;
    }
    if (landDistance <= minLandDistance) return minSpeedFactor;
    distance = landDistance;
    lowerLimit = minLandDistance;
  }
  return Interpolate(distance, lowerLimit);
}

float SpeedBoostManager::Interpolate(float distance, float lowerLimit) {
  minDistance = lowerLimit;
  if (distance < lowerLimit) return minSpeedFactor;
  maxSpeedFactor = speedBoostActive ? manualMaxSpeedfactor : autoMaxSpeedFactor;
  if (distance > maxDistance) return maxSpeedFactor;
  return minSpeedFactor + (distance - lowerLimit) * (maxSpeedFactor - minSpeedFactor) / (maxDistance - lowerLimit);
}

void SpeedBoostManager::SetCanUseSpeedBoost(bool value) {
  canUseSpeedBoost_ = value;
  if (!value) DeactivateSpeedBoost();
}

void SpeedBoostManager::ModifySpeedBoost() {
  if (canUseSpeedBoost_) speedBoostActive = !speedBoostActive;
}

void SpeedBoostManager::BuySpeedBoost(SpeedBoostCategory category) {
  hasSpeedBoost_ = true;
  if (GameStatusTracker* status = GameStatus()) {
    status->SetBoatSpeedBoost(true);
    status->SetSpeedBoostCategory(category);
  }
}

void SpeedBoostManager::RemoveSpeedBoost() {
  hasSpeedBoost_ = false;
  if (GameStatusTracker* status = GameStatus()) status->SetBoatSpeedBoost(false);
}

float SpeedBoostManager::GetXSpeedBoost(SpeedBoostCategory category) {
  for (const SpeedBoostType& type : speedBoostType)
    if (type.category == category) return type.xSpeed;
  return minSpeedFactor;
}

GameStatusTracker* SpeedBoostManager::GameStatus() {
  if (!gameStatus)
    if (GameManager* manager = GameManager::Instance()) gameStatus = manager->GameStatus();
  return gameStatus.get();
}
