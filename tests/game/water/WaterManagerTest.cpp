/*
 * Checks how the sea is chosen, placed, moved and hidden, and when thunder claps. The water tests
 * call WaterManager directly on a component in an otherwise bare scene, in the order load, place,
 * update, show or hide. The thunder test runs real frames instead, because its claps depend on
 * elapsed time.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "game/water/ThunderSound.h"
#include "game/water/WaterManager.h"
#include "support/GameFixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;

class WaterManagerTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    engine::World::Get().CreateScene("Sea");  // a bare stage, without the game flow switching scenes
    water = GameObject::Create("Voyage")->AddComponent<WaterManager>();
  }
  WaterManager* water = nullptr;
};

TEST_F(WaterManagerTest, QualityPicksTheSeaAndOnlyTheCheapOneFollowsTheShip) {
  const struct {
    QualityLevel quality;
    const char* name;
    bool follows;
  } cases[] = {{QualityLevel::Low, "Water_Low", true},
               {QualityLevel::Medium, "Water_Medium", false},
               {QualityLevel::High, "Water_High", false},
               {QualityLevel(7), "Water_Medium", false}};
  for (const auto& c : cases) {
    water->LoadWater(c.quality);
    ASSERT_TRUE(water->waterPlane) << c.name;
    EXPECT_EQ(water->waterPlane->name(), c.name);
    EXPECT_TRUE(water->waterMaterial) << c.name;
    water->SetWaterPosition({10, 5, 20});
    water->UpdateWater({300, 2, -40});
    // Placing the plane drops the height, so {10, 5, 20} ends at y 0. The later update moves just
    // the low-quality plane to the ship's x and z, and the other planes stay where they were
    // placed.
    const Vector3 expected = c.follows ? Vector3(300, 0, -40) : Vector3(10, 0, 20);
    EXPECT_EQ(water->waterPlane->transform()->position(), expected) << c.name;
    water->ShowWaterPlane(false);
    EXPECT_FALSE(water->waterPlane->activeSelf());
    // Removes this case's plane before the next quality is loaded.
    engine::Destroy(water->waterPlane.get());
  }
  EXPECT_TRUE(Logged("unknown quality level 7", engine::LogLevel::Warning));
}

TEST_F(WaterManagerTest, AMissingSeaIsLoggedAndTheVoyageGoesOn) {
  // With no assets to load from, waterPlane stays empty. The calls after the load have no
  // expectations of their own: they must simply get through without a plane.
  UseAssets({});
  water->LoadWater(QualityLevel::High);
  EXPECT_FALSE(water->waterPlane);
  EXPECT_TRUE(Logged("Water/Water_High", engine::LogLevel::Error));
  water->SetWaterPosition({1, 2, 3});
  water->UpdateWater({1, 2, 3});
  water->ShowWaterPlane(true);
  Frames(2);
}

TEST_F(WaterManagerTest, ThunderClapsAtOnceThenWithinTheDrawnIntervalsEvenWhenSilent) {
  ThunderSound* thunder = GameObject::Create("Storm")->AddComponent<ThunderSound>();
  thunder->waitingTimeToThunderPlay = 12;
  thunder->volume = 0;
  thunder->thunderClip = {"Thunder_1", "Thunder_2"};
  for (int i = 0; i < 200; ++i) {
    const float wait = thunder->DrawWaitingTime();
    EXPECT_GE(wait, 10);
    EXPECT_LE(wait, 18);
  }
  Frames(2);
  EXPECT_EQ(thunder->claps, 1);
  EXPECT_FLOAT_EQ(thunder->lastVolume, 0);
  // At 60 frames a second this is 9 s, below the shortest wait of 10 s, so no second clap may come
  // yet. The next 10 s pass the longest wait of 18 s, so it must have come by then. A third is
  // impossible, since two waits take at least 20 s.
  Frames(60 * 9);
  EXPECT_EQ(thunder->claps, 1);
  Frames(60 * 10);
  EXPECT_EQ(thunder->claps, 2);
  EXPECT_FALSE(thunder->lastClip.empty());
}

}  // namespace
