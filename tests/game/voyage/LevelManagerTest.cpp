/*
 * Checks where a voyage puts the ship when it starts, and how the running voyage handles steering,
 * building lights, docking stars and the map's movement. Most tests first write the port, pose,
 * job or ship into the player's status and then call StartVoyage, because the start position is
 * decided from that state as the Game scene loads. The docking test calls the voyage directly,
 * verdict first and anchor second, and the map shift is a static calculation that needs no voyage.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "VoyageFixture.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "game/world/ports/PortsManager.h"
#include "game/world/terrain/LandMask.h"

namespace {

using Voyage = VoyageFixture;

// A saved pose the ship never sails from: the voyage starts at the port's rescue point.
TEST_F(Voyage, AnImpossibleCheckpointStartsAtTheRescuePoint) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Three poses to refuse: one that is not a number, one on land and one far out along x.
  const engine::Vector3 poses[] = {{nan, 0, 5}, {-11700, 0, 3800} /* inland of Barcelona */, {90000, 0, 0}};
  for (const engine::Vector3& pose : poses) {
    // Each round leaves the last voyage for MainScene, so the new pose is in place before
    // StartVoyage loads the Game scene again.
    engine::SceneManager::LoadSceneNow("MainScene");
    Frames(1);
    Status().SetCurrentPort("Barcelona");
    Status().SetBoatSerializableTransform(SerializableTransform(pose));
    LevelManager& voyage = StartVoyage();
    engine::Transform* rescue = voyage.GetPortsManager()->GetSOSTransform(AllPorts::Barcelona);
    ASSERT_NE(rescue, nullptr);
    const engine::Vector3 at = voyage.GetBoatPosition();
    // A NaN that reached the ship would fail here as well, since no comparison with NaN holds.
    EXPECT_NEAR(at.x, rescue->position().x, 0.01f) << pose.x;
    EXPECT_NEAR(at.z, rescue->position().z, 0.01f) << pose.x;
    EXPECT_TRUE(Logged("cannot be sailed from", engine::LogLevel::Warning));
  }
}

TEST_F(Voyage, ANewGameStartsAtTheHomePortsStartPointAndATinyOffsetIsReal) {
  Boot();
  Status().SetCurrentPort("Kavala");
  LevelManager& voyage = StartVoyage();
  engine::Transform* start = voyage.GetPortsManager()->GetStartTransform(AllPorts::Kavala);
  ASSERT_NE(start, nullptr);
  EXPECT_NEAR(voyage.GetBoatPosition().x, start->position().x, 0.01f);
  EXPECT_NEAR(voyage.GetBoatTransform()->eulerAngles().y, start->eulerAngles().y, 0.01f);

  // A precondition: on land this pose would be refused and the ship moved to a rescue point, which
  // would hide what is tested.
  ASSERT_TRUE(LandMask::Get().IsWater(0, 0.001f));
  engine::SceneManager::LoadSceneNow("MainScene");
  Frames(1);
  // So close to the origin, the pose would be lost if near-zero values were taken to mean that
  // nothing was saved; the ship would then start at the port's start point.
  Status().SetBoatSerializableTransform(SerializableTransform(engine::Vector3{0, 0, 0.001f}));
  LevelManager& again = StartVoyage();
  EXPECT_NEAR(again.GetBoatPosition().x, 0, 0.01f) << "(0, 0, 0.001) was saved, never a new game";
  EXPECT_NEAR(again.GetBoatPosition().z, 0.001f, 0.01f);
}

// A job taken with a tanker cannot be sailed by a container ship: before the first
// frame of sailing the ship is at the nearest berth, the job is gone and saved.
TEST_F(Voyage, AShipOfAnotherCategoryCancelsTheJobAndStartsAtTheNearestBerth) {
  Boot();
  Status().SetCurrentPort("Valencia");
  // The job is saved while the earlier ship is still selected; the container ship then replaces
  // it, which makes the mismatch that the start must resolve.
  Status().SaveMission(true, AllPorts::Athens, 5000, 1800);
  SailShip(BoatName::Container_Ship_0);
  LevelManager& voyage = StartVoyage();
  EXPECT_FALSE(Status().ActiveMission());
  engine::Transform* berth = voyage.GetPortsManager()->GetParkingTransform(AllPorts::Valencia);
  ASSERT_NE(berth, nullptr);
  EXPECT_NEAR(voyage.GetBoatPosition().x, berth->position().x, 0.01f);
  EXPECT_NEAR(voyage.GetBoatPosition().z, berth->position().z, 0.01f);
  // The recorded category now follows the new ship, so the old one no longer disagrees with it.
  EXPECT_EQ(Status().GetMissionCategory(), BoatCategory::Container);
  EXPECT_EQ(ReadPlayerFile().destinationPort, "") << "saved at once";
}

TEST_F(Voyage, TheArrowButtonsSteerTheShip) {
  LevelManager& voyage = StartVoyage();
  RunFor(3);
  // The button counts as held until the matching call with false, so the helm has a whole second
  // to turn.
  ASSERT_TRUE(engine::ScriptHooks::press("TurnRight", true));
  RunFor(1);
  EXPECT_GT(voyage.boatEngine->steerInput, 0.5f);
  engine::ScriptHooks::press("TurnRight", false);
  RunFor(2);
  EXPECT_EQ(voyage.boatEngine->steerInput, 0) << "the helm returns when let go";
}

TEST_F(Voyage, WindowsLightUpAfterEightAndGoOutAtSeven) {
  LevelManager& voyage = StartVoyage();
  // The voyage must write to the same material that this load returns; with a separate copy the
  // values read below would not change.
  std::shared_ptr<engine::Material> windows = engine::Material::Load("Materials/Buildings");
  ASSERT_NE(windows, nullptr);
  // Both limits are tested from each side: 20.0 is still dark and 20.01 is lit, 6.99 is lit and
  // 7.0 is dark. Hour 3 shows that the lit span runs across midnight.
  const std::pair<float, float> hours[] = {{12, 0}, {20.0f, 0}, {20.01f, 1}, {3, 1}, {6.99f, 1}, {7.0f, 0}};
  for (auto [hour, emission] : hours) {
    voyage.SetBuildingsLights(hour);
    EXPECT_EQ(windows->GetFloat("_Emission"), emission) << hour;
    EXPECT_EQ(windows->GetFloat("_MKGlowTexStrength"), emission * 0.1f) << hour;
  }
}

TEST_F(Voyage, StarsFollowTheLastBerthVerdict) {
  Boot();
  Status().SetCurrentPort("Barcelona");
  Status().SaveMission(true, AllPorts::Barcelona, 1000, 100);
  LevelManager& voyage = StartVoyage();
  // Lessons seen once this tutorial voyage has begun: no anchor lesson holds the
  // verdicts, and no docking popup either.
  for (int i = 0; i < EnumCount<ShowOneTime>(); ++i) Status().MarkAsSeen(ShowOneTime(i));
  // One berth verdict and the stars expected after it. The rows run in order on a single voyage,
  // so a row can depend on the one before.
  struct Case {
    DockingMode mode;
    ParkingResult result;
    float angle;
    int stars;
  };
  // An angle of exactly 12 still earns 5 stars and 12.01 earns 4. Autodocking comes last and gives
  // 0 even for a correct berth at angle 1, which also shows that the 3 stars before it are
  // cleared.
  const Case cases[] = {
      {DockingMode::Captain, ParkingResult::Correct, 12.0f, 5},
      {DockingMode::Captain, ParkingResult::Correct, 12.01f, 4},
      {DockingMode::Captain, ParkingResult::OnParking, 0, 3},
      {DockingMode::Captain, ParkingResult::Outside, 0, 3},  // the previous docking's stars stand
      {DockingMode::Captain, ParkingResult::WrongWay, 40, 3},
      {DockingMode::Autodocking, ParkingResult::Correct, 1, 0},
  };
  for (const Case& c : cases) {
    voyage.dockingMode = c.mode;
    voyage.CheckParkingResult(c.result, c.angle);
    // No frames run inside the loop, so the completion that follows an anchor by 4 s cannot come
    // between two rows.
    voyage.DropTheAnchor();
    EXPECT_EQ(voyage.starNumberFromParking, c.stars) << int(c.result) << " " << c.angle;
  }
  engine::Transform* berth = voyage.GetPortsManager()->GetParkingTransform(AllPorts::Barcelona);
  EXPECT_NEAR(voyage.GetBoatPosition().x, berth->position().x, 0.01f) << "the anchor sets the ship on the berth";
  // 4.1 s is 246 frames, just past the 4 s delay.
  RunFor(4.1f);
  EXPECT_TRUE(voyage.levelComplete) << "the job completes 4 s after the anchor";
}

TEST(WorldShift, TheMapSlidesBackBySpeedLevelLessOne) {
  const engine::Vector3 velocity{2, 0, -1};
  EXPECT_EQ(LevelManager::WorldShift(velocity, 0.5f, 1), engine::Vector3(0, 0, 0));
  // The velocity is negated and scaled by the level less one: -(2, 0, -1) * 1 * (3 - 1) = (-4, 0,
  // 2). At level 1 that factor is 0, so the map stays still.
  EXPECT_EQ(LevelManager::WorldShift(velocity, 1, 3), engine::Vector3(-4, 0, 2));
}

}  // namespace
