/*
 * Covers the fuel tank from the saved level through burning and refuelling, and the static
 * instance that points at the current tank. Burner stands in for the ship: the engine loop calls
 * its FixedUpdate, which draws fuel from the tank under test. The tests advance that loop with
 * Frames and then read the level.
 */
#include <cmath>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/ship/FuelManager.h"
#include "support/GameFixture.h"

namespace {

// The tank needs no game around it, only the loop's physics ticks.
using FuelTank = GameFixture;

// Burns like the motion model: once per physics tick.
class Burner : public engine::Component {
 public:
  // Keeps a reference to the tank, so the tank must still exist whenever this component ticks.
  Burner(FuelManager& tank, float rpm, float boost) : tank(tank), rpm(rpm), boost(boost) {}
  void FixedUpdate() override { tank.ConsumeFuel(rpm, boost); }

 private:
  FuelManager& tank;
  float rpm, boost;
};

// Only -1 means full; a saved 0 is a real empty tank and stays empty.
TEST_F(FuelTank, SavedFuelOfMinusOneMeansFull) {
  for (float saved : {-1.f, 0.f, 700.f}) {
    FuelManager tank;
    tank.Initialize(100, saved);
    EXPECT_EQ(tank.Fuel(), saved == -1 ? 1600 : saved) << saved;
    EXPECT_EQ(tank.MaxFuel(), 1600);
  }
}

TEST_F(FuelTank, BurnFollowsRpmAndSpeedLevelPerPhysicsTick) {
  struct Case {
    float rpm, boost;
  };
  // Covers ahead, astern and a raised speed level. 300 rpm at level 2 burns 300 / 100 * 2 = 6
  // units a minute, about 0.2 in two seconds.
  for (const Case& c : {Case{100, 1}, Case{-600, 1}, Case{300, 2}}) {
    FuelManager tank;
    tank.Initialize(100, 1);  // a low level keeps float rounding out of the sum
    engine::GameObject* engineRoom = engine::GameObject::Create("Engine");
    engineRoom->AddComponent<Burner>(tank, c.rpm, c.boost);
    // Burning follows physics ticks, so the elapsed time is read from the fixed clock and not
    // worked out from the frame count.
    const double start = engine::Time::fixedTime();
    Frames(120);
    const float seconds = float(engine::Time::fixedTime() - start);
    // Must go before the tank leaves scope, or the next case's frames would tick a burner whose
    // tank is gone.
    engine::DestroyImmediate(engineRoom);
    // One unit a minute at idle, proportional to |rpm| and the speed level.
    EXPECT_NEAR(tank.Fuel(), 1 - std::abs(c.rpm) / 100 * seconds / 60 * c.boost, 1e-4f)
        << c.rpm << " rpm x" << c.boost;
    // With no ticks the expected level would be the starting 1 and the check above would pass
    // without any burn.
    EXPECT_GT(seconds, 1.9f);
  }
}

TEST_F(FuelTank, EmptyTankStaysAtZero) {
  FuelManager tank;
  tank.Initialize(100, 0.05f);
  // 1500 rpm at level 35 burns 525 units a minute, so 0.05 lasts about 6 ms and the remaining
  // ticks draw on an empty tank.
  engine::GameObject::Create("Engine")->AddComponent<Burner>(tank, 1500, 35);
  Frames(30);
  EXPECT_EQ(tank.Fuel(), 0);
}

TEST_F(FuelTank, RefuelAddsUpToAFullTank) {
  FuelManager tank;
  tank.Initialize(100, 500);
  tank.RefuelBoat(250);
  EXPECT_EQ(tank.Fuel(), 750);
  // 750 + 10000 is cut to the capacity of 1600.
  tank.RefuelBoat(10000);
  EXPECT_EQ(tank.Fuel(), 1600);
}

TEST_F(FuelTank, InstanceIsTheInitialisedTankUntilClearedOrDestroyed) {
  auto first = std::make_unique<FuelManager>();
  EXPECT_EQ(FuelManager::Instance(), nullptr) << "a new tank is not current before Initialize";
  first->Initialize(100, -1);
  EXPECT_EQ(FuelManager::Instance(), first.get());
  FuelManager::DestroyInstance();
  EXPECT_EQ(FuelManager::Instance(), nullptr);

  first->Initialize(100, -1);
  auto second = std::make_unique<FuelManager>();
  EXPECT_EQ(FuelManager::Instance(), nullptr) << "creating a tank clears the old one";
  second->Initialize(100, -1);
  first.reset();
  EXPECT_EQ(FuelManager::Instance(), second.get()) << "an old tank going leaves the current one";
  second.reset();
  EXPECT_EQ(FuelManager::Instance(), nullptr) << "a destroyed tank is never reachable";
}

}  // namespace
