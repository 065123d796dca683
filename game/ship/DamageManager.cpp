/*
 * Keeps a hull's life and turns the land around the ship into limits on its controls. Each check
 * casts four rays, makes a share from 0 to 1 out of each side's clearance, and drains life while
 * the ship drives against land it already touches. Initialize sets the life and registers the
 * object as the shared instance, so it must run before damage, repairs or lookups through
 * Instance().
 */
#include "game/ship/DamageManager.h"

#include <algorithm>

#include "engine/core/LayerMask.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Physics.h"
#include "game/core/GameManager.h"
#include "game/core/GameStatusTracker.h"
#include "game/ship/BoatEngine.h"

namespace {
constexpr float kRayHeight = 1.5f;  // above the ship's waterline position
constexpr float kNoLand = 10000;    // distanceToLand when no ray finds land
constexpr float kCreep = 0.1f;      // m/s toward land below which a ship is only creeping
constexpr float kTouching = 0.5f;   // m of clearance at which the hull is on the land
}  // namespace

// A new hull empties the shared instance, so the previous ship's hull can't be reached through it
// before Initialize registers this one.
DamageManager::DamageManager() { DestroyInstance(); }

// A hull that outlives its voyage must not stay reachable.
DamageManager::~DamageManager() {
  // A newer hull may have registered since, and its registration must survive this one's end.
  if (instance_ == this) DestroyInstance();
}

void DamageManager::Initialize(float _life, float _distance) {
  instance_ = this;
  maxLife = 100;
  life_ = _life == -1 ? 100 : _life;
  distance = _distance;
}

void DamageManager::ApplyDamage(float damage) {
  if (life_ <= 0) return;
  GameStatusTracker* status = GameStatus();
  // Life can end below zero here; the guard above only stops the next call.
  if (status && status->HasSave()) life_ -= damage;
}

void DamageManager::RepairBoat(float val) { life_ = std::min(life_ + val, maxLife); }

void DamageManager::RepairSOSBoat() { life_ = std::max(life_, lifeForSOS); }

void DamageManager::SetHullReach(float bow, float starboard, float stern, float port) {
  hullReach_[0] = bow;
  hullReach_[1] = starboard;
  hullReach_[2] = stern;
  hullReach_[3] = port;
}

InputLimitation DamageManager::CheckCollisions(const engine::Transform& boatTransform,
                                               const engine::Vector3& boatVelocity) {
  inputLimitation.shallowWaters = false;
  inputLimitation.distanceToLand = kNoLand;
  const engine::Vector3 origin = boatTransform.position() + engine::Vector3(0, kRayHeight, 0);
  const engine::Vector3 forward = boatTransform.forward();
  const int mask = engine::LayerMask::GetMask(layerForRaycast);
  // Same order as hullReach_ and the quarter turns below: d = 1 is 90 degrees, starboard.
  float* shares[] = {&inputLimitation.frontPower, &inputLimitation.rightPower, &inputLimitation.backPower,
                     &inputLimitation.leftPower};
  for (int d = 0; d < 4; ++d) {
    const engine::Vector3 direction = engine::EulerToQuaternion(engine::Vector3(0, d * 90.f, 0)) * forward;
    *shares[d] = CheckDirection(origin, direction, hullReach_[d], mask, boatVelocity);
  }
  return inputLimitation;
}

float DamageManager::CheckDirection(const engine::Vector3& origin, const engine::Vector3& direction, float hullReach,
                                    int layerMask, const engine::Vector3& boatVelocity) {
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(origin, direction, distance, layerMask, hit)) return 1;
  inputLimitation.distanceToLand = hit.distance;
  const float clearance = hit.distance - hullReach;
  const float closing = glm::dot(boatVelocity, direction);  // m/s toward this land
  const float stoppingDistance = std::max(0.f, closing) * stoppingTime;
  // At 1 m/s toward land the stopping distance is 6 m, so with limits of 2 and 5 the share is 0 up
  // to 8 m of clearance, 0.5 at 9.5 m and 1 from 11 m.
  const float share = std::clamp((clearance - stoppingDistance - lowLimitToCutInput) /
                                     (highLimitToCutInput - lowLimitToCutInput), 0.f, 1.f);
  if (closing > kCreep) {
    // Still closing in once the control is cut: too fast for this land.
    if (share == 0) inputLimitation.shallowWaters = true;
    // At 2 m/s, or 7.2 km/h, each check costs 0.1 * 7.2 = 0.72 life.
    if (clearance <= kTouching) ApplyDamage(damageForLandPerFrame * closing * BoatEngine::kMetresPerSecondToKmh);
  }
  return share;
}

GameStatusTracker* DamageManager::GameStatus() {
  if (!gameStatus)
    if (GameManager* manager = GameManager::Instance()) gameStatus = manager->GameStatus();
  return gameStatus.get();
}
