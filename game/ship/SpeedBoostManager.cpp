/*
 * Works out how many times the ship's own speed the world slides past. UpdateSpeedBoost takes a
 * level from the port and land distances, caps it by the course ceiling and eases rises in.
 * LimitToCourse renews that ceiling from position, velocity and helm, and cuts the present level
 * if it is too high. The ceiling stays in force for later updates until LimitToCourse runs again.
 * Buying or removing a boost is also passed to the game status when there is one.
 */
#include "game/ship/SpeedBoostManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "game/core/GameManager.h"
#include "game/core/GameStatusTracker.h"
#include "game/world/terrain/LandMask.h"

REGISTER_COMPONENT(SpeedBoostManager);

namespace {
constexpr float kStill = 0.01f;  // units a second; slower, the world hardly slides and nothing lies ahead
}  // namespace

void SpeedBoostManager::Initialize(bool _hasSpeedBoost, SpeedBoostCategory) {
  hasSpeedBoost_ = _hasSpeedBoost;
  maxDistance = maxSpeedboostDistance;
}

void SpeedBoostManager::UpdateSpeedBoost(float portDistance, float landDistance, bool isArriving) {
  currentSpeedLevel = std::min(SetSpeedLevel(portDistance, landDistance, isArriving), courseCeiling_);
  float level = currentSpeedLevel;
  if (currentSpeedLevel > oldSpeedLevel) {
    // Rises are gradual; falls near land and ports take effect at once.
    float k = std::clamp(engine::Time::deltaTime(), 0.0f, 1.0f);
    // At 0.02 s a tick, a rise from 1 toward 10 first gives 1 + 9 * 0.02 = 1.18; the steps shrink
    // as the gap closes.
    level = oldSpeedLevel + (currentSpeedLevel - oldSpeedLevel) * k;
  }
  speedLevel = oldSpeedLevel = std::max(level, minSpeedFactor);
}

void SpeedBoostManager::LimitToCourse(const engine::Vector3& mapPosition, const engine::Vector3& velocity,
                                      float helm) {
  courseCeiling_ = CourseCeiling(mapPosition, velocity, helm);
  // oldSpeedLevel falls too, so the next rise starts from the cut level.
  if (speedLevel > courseCeiling_) speedLevel = oldSpeedLevel = std::max(courseCeiling_, minSpeedFactor);
}

// The ship turns at its own pace while the world slides by L times its speed, so any
// helm would bend the track L times wider: steering is done at plain speed. Ahead, the
// level shrinks with the distance left, ending the passage before the coast.
float SpeedBoostManager::CourseCeiling(const engine::Vector3& mapPosition, const engine::Vector3& velocity,
                                       float helm) {
  if (std::abs(helm) >= helmDeadBand) return minSpeedFactor;
  const engine::Vector2 course{velocity.x, velocity.z};
  const float speed = glm::length(course);
  // This also keeps the divisions by speed and stride below away from zero.
  if (speed < kStill) return manualMaxSpeedfactor;
  const float stride = speed * lookAheadSeconds;
  // Just far enough to allow the full level: at speed 10 the stride is 40 and the reach 1480, so
  // open water gives (1480 - 80) / 40 = 35, while land 480 ahead gives 10.
  const float reach = minLandDistance + stride * manualMaxSpeedfactor;
  const float ahead = LandAhead(LandMask::Get(), {mapPosition.x, mapPosition.z}, course / speed, reach);
  return std::max(minSpeedFactor, (ahead - minLandDistance) / stride);
}

float SpeedBoostManager::LandAhead(const LandMask& mask, const engine::Vector2& from,
                                   const engine::Vector2& direction, float reach) {
  if (!mask.IsLoaded()) return reach;
  // Three lanes a cell apart: a hull is wider than a line, and an islet one cell across
  // must not slip between the samples.
  const float step = mask.cellSize() / 2;
  const engine::Vector2 side = engine::Vector2{direction.y, -direction.x} * mask.cellSize();
  for (float d = 0; d < reach; d += step)
    for (const engine::Vector2& lane : {-side, engine::Vector2{0}, side}) {
      // The y of these 2-D vectors holds map z.
      const engine::Vector2 p = from + lane + direction * d;
      const bool onMap = p.x >= LandMask::kMinX && p.x < LandMask::kMaxX && p.y > LandMask::kMinZ &&
                         p.y <= LandMask::kMaxZ;
      // A point off the map ends the course like land does, and the mask is not asked about it.
      if (!onMap || mask.IsLand(p.x, p.y)) return d;
    }
  return reach;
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
    // Between 200 and 300 from the port only the port's distance counts, and land is left out; 250
    // gives 1 + 50 * 9 / 100 = 5.5 without the boost.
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
  // With land at 190 and a lower limit of 80 the level is 1 + 110 * 9 / 220 = 5.5, or 18 with the
  // boost on. lowerLimit must stay below maxDistance, or the divisor is no longer positive.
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
  // Looked up again on each call until a status is found, then kept.
  if (!gameStatus)
    if (GameManager* manager = GameManager::Instance()) gameStatus = manager->GameStatus();
  return gameStatus.get();
}
