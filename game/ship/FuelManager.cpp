/*
 * Burns a ship's fuel tick by tick and refills it, stopping the burn at empty and an ordinary
 * refuel at maxFuel.
 */
#include "game/ship/FuelManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

FuelManager::FuelManager() { DestroyInstance(); }

// A tank that outlives its voyage must not stay reachable.
FuelManager::~FuelManager() {
  if (instance_ == this) DestroyInstance();
}

void FuelManager::Initialize(float _idleRpm, float _fuel) {
  instance_ = this;
  maxFuel = 1600;
  fuel_ = _fuel == -1 ? 1600 : _fuel;
  idleRpm = _idleRpm;
}

void FuelManager::ConsumeFuel(float rpm, float speedBoost) {
  // At three times idleRpm and a speedBoost of 2, the default rate burns 6 units a minute; idleRpm
  // must not be zero.
  const float burnt = std::abs(rpm) * consumtionPerMinuteInIdle / idleRpm * engine::Time::deltaTime() / 60 * speedBoost;
  fuel_ = std::max(0.f, fuel_ - burnt);
}

void FuelManager::RefuelBoat(float val) { fuel_ = std::min(fuel_ + val, maxFuel); }

void FuelManager::RefuelSOSBoat() { fuel_ = std::max(fuel_, fuelForSOS); }
