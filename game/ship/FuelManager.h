#pragma once
#include "game/core/save/SavedProperties.h"

// The current ship's fuel tank. Owned by the ship's motion model; the refuel popup,
// the gauges and the rescue reach it through Instance(), which is empty once the
// tank is destroyed or DestroyInstance is called.
class FuelManager {
 public:
  float consumtionPerMinuteInIdle = 1;
  float idleRpm = 0;
  float maxFuel = MyBoat::fullTank;
  float fuelForSOS = 100;

  FuelManager();
  ~FuelManager();
  FuelManager(const FuelManager&) = delete;
  FuelManager& operator=(const FuelManager&) = delete;

  static FuelManager* Instance() { return instance_; }
  static void DestroyInstance() { instance_ = nullptr; }

  // A saved fuel of -1 means none was saved: the tank starts full.
  void Initialize(float _idleRpm, float _fuel);
  // One physics tick's burn, proportional to |rpm| and the speed level.
  void ConsumeFuel(float rpm, float speedBoost);
  void RefuelBoat(float val);
  // A rescue guarantees at least fuelForSOS.
  void RefuelSOSBoat();

  float Fuel() const { return fuel_; }
  float MaxFuel() const { return maxFuel; }

 private:
  float fuel_ = 0;
  static inline FuelManager* instance_ = nullptr;
};
