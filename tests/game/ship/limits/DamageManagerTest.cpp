/*
 * Covers the hull's life points from the saved value through damage, repair and rescue, and the
 * static instance that points at the current hull. Initialize sets the life and makes the hull
 * current. Damage counts only once the anchor tutorial has been seen, so tests that need a hit to
 * land call SeeAnchorTutorial first.
 */
#include <memory>

#include "LimitsFixture.h"

namespace {

using Hull = LimitsFixture;

TEST_F(Hull, SavedLifeOfMinusOneMeansIntact) {
  for (float saved : {-1.f, 0.f, 42.f}) {
    DamageManager hull;
    hull.Initialize(saved, 300);
    // Only -1 is replaced by full life; a saved 0 stays 0.
    EXPECT_EQ(hull.Life(), saved == -1 ? 100 : saved) << saved;
    EXPECT_EQ(hull.MaxLife(), 100);
    EXPECT_EQ(hull.distance, 300);
  }
}

TEST_F(Hull, NoDamageBeforeTheAnchorTutorial) {
  DamageManager hull;
  hull.Initialize(-1, 300);
  hull.ApplyDamage(30);
  Coast(0, 0.2f);
  hull.CheckCollisions(*boat, boat->forward() * 5.f);
  EXPECT_EQ(hull.Life(), 100) << "neither hits nor land hurt the first tutorial voyage";

  SeeAnchorTutorial();
  hull.ApplyDamage(30);
  EXPECT_EQ(hull.Life(), 70);
}

// The result is not clamped: 5 - 10 leaves -5. The second hit finds the life already below zero
// and changes nothing.
TEST_F(Hull, LastHitMayGoBelowZeroThenNothingMore) {
  SeeAnchorTutorial();
  DamageManager hull;
  hull.Initialize(5, 300);
  hull.ApplyDamage(10);
  EXPECT_EQ(hull.Life(), -5);
  hull.ApplyDamage(10);
  EXPECT_EQ(hull.Life(), -5);
}

TEST_F(Hull, RepairCapsAtFullLife) {
  DamageManager hull;
  hull.Initialize(40, 300);
  hull.RepairBoat(25);
  EXPECT_EQ(hull.Life(), 65);
  // 65 + 10000 is cut to the maximum of 100.
  hull.RepairBoat(10000);
  EXPECT_EQ(hull.Life(), 100);
}

TEST_F(Hull, RescueGuaranteesMinimumFuelAndLife) {
  struct Case {
    float fuel, life, fuelAfter, lifeAfter;
  };
  // Rescue raises to a floor and does not add: fuel 40 becomes 100 but 140 stays, life 5 or -3
  // becomes 15 but 60 stays.
  for (const Case& c : {Case{40, 60, 100, 60}, Case{140, 5, 140, 15}, Case{0, -3, 100, 15}}) {
    FuelManager tank;
    DamageManager hull;
    tank.Initialize(100, c.fuel);
    hull.Initialize(c.life, 300);
    tank.RefuelSOSBoat();
    hull.RepairSOSBoat();
    EXPECT_EQ(tank.Fuel(), c.fuelAfter) << c.fuel;
    EXPECT_EQ(hull.Life(), c.lifeAfter) << c.life;
  }
}

TEST_F(Hull, InstanceIsTheInitialisedHullUntilClearedOrDestroyed) {
  auto first = std::make_unique<DamageManager>();
  EXPECT_EQ(DamageManager::Instance(), nullptr);
  first->Initialize(-1, 300);
  EXPECT_EQ(DamageManager::Instance(), first.get());
  DamageManager::DestroyInstance();
  EXPECT_EQ(DamageManager::Instance(), nullptr);

  // A hull cleared from the instance can become current again through another Initialize.
  first->Initialize(-1, 300);
  auto second = std::make_unique<DamageManager>();
  EXPECT_EQ(DamageManager::Instance(), nullptr) << "creating a hull clears the old one";
  second->Initialize(-1, 300);
  // The first hull is no longer current, so its destructor must leave the second in place.
  first.reset();
  EXPECT_EQ(DamageManager::Instance(), second.get());
  second.reset();
  EXPECT_EQ(DamageManager::Instance(), nullptr);
}

}  // namespace
