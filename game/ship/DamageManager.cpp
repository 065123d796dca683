#include "game/ship/DamageManager.h"

#include <algorithm>

#include "engine/core/LayerMask.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Physics.h"
#include "game/core/GameManager.h"
#include "game/core/GameStatusTracker.h"

namespace {
constexpr float kRayHeight = 1.5f;  // above the ship's waterline position
constexpr float kNoLand = 10000;    // distanceToLand when no ray finds land
}  // namespace

DamageManager::DamageManager() { DestroyInstance(); }

// A hull that outlives its voyage must not stay reachable.
DamageManager::~DamageManager() {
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
  if (status && status->HasSave()) life_ -= damage;
}

void DamageManager::RepairBoat(float val) { life_ = std::min(life_ + val, maxLife); }

void DamageManager::RepairSOSBoat() { life_ = std::max(life_, lifeForSOS); }

InputLimitation DamageManager::CheckCollisions(const engine::Transform& boatTransform, float boatVelocity) {
  inputLimitation.shallowWaters = false;
  inputLimitation.distanceToLand = kNoLand;
  const engine::Vector3 origin = boatTransform.position() + engine::Vector3(0, kRayHeight, 0);
  const engine::Vector3 forward = boatTransform.forward();
  const int mask = engine::LayerMask::GetMask(layerForRaycast);
  float* shares[] = {&inputLimitation.frontPower, &inputLimitation.rightPower, &inputLimitation.backPower,
                     &inputLimitation.leftPower};
  for (int d = 0; d < 4; ++d) {
    const engine::Vector3 direction = engine::EulerToQuaternion(engine::Vector3(0, d * 90.f, 0)) * forward;
    *shares[d] = CheckDirection(origin, direction, mask, boatVelocity);
  }
  return inputLimitation;
}

float DamageManager::CheckDirection(const engine::Vector3& origin, const engine::Vector3& direction, int layerMask,
                                    float boatVelocity) {
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(origin, direction, distance, layerMask, hit)) return 1;
  if (hit.distance <= distanceForShallowWater) inputLimitation.shallowWaters = true;
  inputLimitation.distanceToLand = hit.distance;
  const float k = 1 / (highLimitToCutInput - lowLimitToCutInput);
  const float share = k * (hit.distance - lowLimitToCutInput);
  if (share > 1) return 1;
  if (share < 0) return 0;
  // Only the fading band scrapes the hull; closer in, the controls are already cut.
  ApplyDamage(damageForLandPerFrame * boatVelocity);
  return share;
}

GameStatusTracker* DamageManager::GameStatus() {
  if (!gameStatus)
    if (GameManager* manager = GameManager::Instance()) gameStatus = manager->GameStatus();
  return gameStatus.get();
}
