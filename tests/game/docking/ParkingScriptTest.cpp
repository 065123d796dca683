/*
 * Checks how a berth judges a ship. The floor volume reports the heading of a collider inside it,
 * the wall volumes report touches, and Rate combines both with the berth's own heading into a
 * verdict. ParkingScript publishes that verdict through a static event, which the fixture records.
 * Most tests call the trigger methods by hand instead of moving a ship, so only the publishing
 * interval needs game frames.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/app/GameLoop.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/resources/Resources.h"
#include "game/docking/ColliderHit.h"
#include "game/docking/ParkingScript.h"
#include "support/GameFixture.h"

namespace {

using Verdict = ParkingScript::Verdict;

// One row of input and expected verdict. floorReport is the ship's heading in degrees, or -1 when
// nothing is on the floor.
struct RateCase {
  float floorReport;
  bool wall;
  float berthHeading;
  ParkingResult result;
  float angle;
};

TEST(ParkingVerdict, FollowsTheFloorTheWallsAndTheHeading) {
  // The deviation must stay below 30 degrees: 29.9 is correct, 30 is not. It is measured the short
  // way round, so 10 against 350 gives 20 and 340 against 5 gives 25. The angle is expected to be
  // 0 for the other results.
  const RateCase cases[] = {
      {-1, false, 0, ParkingResult::Outside, 0},
      {-1, true, 0, ParkingResult::Outside, 0},     // a wall alone is not on the berth
      {0, true, 0, ParkingResult::OnParking, 0},    // bow over a wall, heading perfect
      {29.9f, false, 0, ParkingResult::Correct, 29.9f},
      {30, false, 0, ParkingResult::WrongWay, 0},
      {180, false, 0, ParkingResult::WrongWay, 0},  // lying in it the wrong way round
      {10, false, 350, ParkingResult::Correct, 20},  // across north
      {340, false, 5, ParkingResult::Correct, 25},
  };
  for (const RateCase& c : cases) {
    const Verdict v = ParkingScript::Rate(c.floorReport, c.wall, c.berthHeading);
    EXPECT_EQ(v.result, c.result) << c.floorReport << " on a berth heading " << c.berthHeading;
    EXPECT_NEAR(v.angle, c.angle, 1e-3f) << c.floorReport << " on a berth heading " << c.berthHeading;
  }
}

// Sets up a berth from the game's own template and a hull with two colliders, so that a test can
// place one on the floor and another in a wall.
class Berth : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    engine::World::Get().CreateScene("Docking");
    auto original = engine::Resources::LoadTemplate("ParkingSpaces/ParkingSpot");
    ASSERT_TRUE(original);
    marker = engine::Instantiate(*original, nullptr)->GetComponent<ParkingScript>();
    ASSERT_TRUE(marker && marker->floor && marker->walls.size() == 4);
    // The event is static and outlives the fixture, so TearDown must remove this handler or it
    // would write into a destroyed object.
    ParkingScript::onParking.Add(this, [this](ParkingResult r, float a) { heard.push_back({r, a}); });
    body = engine::GameObject::Create("Hull");
    first = body->AddComponent<engine::BoxCollider>();
    second = body->AddComponent<engine::BoxCollider>();
  }
  void TearDown() override {
    ParkingScript::onParking.RemoveAll(this);
    GameFixture::TearDown();
  }
  ParkingScript* marker = nullptr;
  engine::GameObject* body = nullptr;
  engine::BoxCollider *first = nullptr, *second = nullptr;
  std::vector<Verdict> heard;
};

TEST_F(Berth, VolumesListCollidersInOrderOfEntryAndForgetTheFirstToLeave) {
  ColliderHit& floor = *marker->floor;
  EXPECT_EQ(floor.CheckCollisionStatus(), -1);
  // The entries are first, second, first. Leaving removes only the earliest match, so second and
  // then first remain.
  floor.OnTriggerEnter(*first);
  floor.OnTriggerEnter(*second);
  floor.OnTriggerEnter(*first);
  floor.OnTriggerExit(*first);
  ASSERT_EQ(floor.allColliders.size(), 2u);
  EXPECT_EQ(floor.allColliders[0].get(), second);
  EXPECT_EQ(floor.allColliders[1].get(), first);
  // The heading is reported from 0 up to 360, here 270 for -90, which keeps -1 free to mean an
  // empty floor.
  body->transform()->SetEulerAngles({0, -90, 0});
  EXPECT_NEAR(floor.CheckCollisionStatus(), 270, 1e-3f);
  // A collider destroyed inside the volume no longer counts.
  engine::World::Get().DestroyImmediate(body);
  EXPECT_EQ(floor.CheckCollisionStatus(), -1);
}

TEST_F(Berth, PublishesOnceASecond) {
  marker->floor->OnTriggerEnter(*first);
  // 59 frames stay just under a second, and two more pass it with room for rounding. The 61
  // further down reach the second verdict but not a third.
  for (int i = 0; i < 59; ++i) engine::GameLoop::Frame(1 / 60.f);
  EXPECT_TRUE(heard.empty());
  for (int i = 0; i < 2; ++i) engine::GameLoop::Frame(1 / 60.f);
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].result, ParkingResult::Correct);
  // The ship leaves the floor: the next verdict, within a second, is Outside.
  marker->floor->OnTriggerExit(*first);
  for (int i = 0; i < 61; ++i) engine::GameLoop::Frame(1 / 60.f);
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_EQ(heard[1].result, ParkingResult::Outside);
}

TEST_F(Berth, WallTouchRatesOnParking) {
  marker->floor->OnTriggerEnter(*first);
  marker->walls[2]->OnTriggerEnter(*second);
  // Called directly, it publishes at once, so no frames have to run.
  marker->IsParked();
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].result, ParkingResult::OnParking);
}

TEST_F(Berth, ScalesToTheShipCrosswise) {
  // Lengths are divided by 8 and widths by 1.5, so 16 by 3 gives 2 and 2. The call with 12 by 1.5
  // gives 1.5 and 1, which shows the axes: length goes to z on the colliders but to x on the
  // drawing. Heights stay as they are.
  marker->ScaleParkingSpot(16, 3);
  EXPECT_EQ(marker->collidersHolder->localScale(), engine::Vector3(2, 3, 2));
  EXPECT_EQ(marker->graphicHolder->localScale(), engine::Vector3(2, 1, 2));
  marker->ScaleParkingSpot(12, 1.5f);
  EXPECT_EQ(marker->collidersHolder->localScale(), engine::Vector3(1, 3, 1.5f));
  EXPECT_EQ(marker->graphicHolder->localScale(), engine::Vector3(1.5f, 1, 1));
  // Nonsense sizes leave the berth as it was.
  marker->ScaleParkingSpot(0, 3);
  EXPECT_EQ(marker->collidersHolder->localScale(), engine::Vector3(1, 3, 1.5f));
  // Both holders end up the ship's size along the berth: the drawing is turned a quarter round.
  const engine::Vector3 along = marker->graphicHolder->rotation() * engine::Vector3(1, 0, 0);
  EXPECT_NEAR(along.z, 1, 1e-4f);
}

}  // namespace
