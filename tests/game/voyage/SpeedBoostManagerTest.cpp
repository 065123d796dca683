/*
 * Checks how the speed level follows the distances to port and land, how it changes over time, and
 * when the boost may run. The fixture boots the game and adds an initialized manager to a bare
 * object, so no voyage is needed. SetSpeedLevel gives the level for the distances, while
 * UpdateSpeedBoost moves the stored level towards it frame by frame.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/ship/SpeedBoostManager.h"
#include "support/GameFixture.h"

namespace {

class SpeedBoostTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    Boot();
    engine::GameObject* object = engine::GameObject::Create("Voyage");
    boost = object->AddComponent<SpeedBoostManager>();
    boost->Initialize(true, SpeedBoostCategory::Coins);
  }
  SpeedBoostManager* boost = nullptr;
};

struct LevelCase {
  float port, land;
  bool arriving, boostOn;
  float level;
  bool portClose;
};

TEST_F(SpeedBoostTest, LevelFollowsTheDistancesToPortAndLand) {
  // When not arriving, the nearer distance counts: up to 80 gives level 1, and the level then
  // climbs over 220 units to 10, or 35 with the boost. For 500 and 200 that is 1 + (200 - 80) * 9
  // / 220, about 5.9.
  const LevelCase cases[] = {
      {500, 200, false, false, 1 + 120 * 9 / 220.f, false},
      {500, 200, false, true, 1 + 120 * 34 / 220.f, false},
      {250, 1000, true, false, 5.5f, false},
      {199, 1000, true, false, 1, true},
      {70, 1000, false, false, 1, true},
      {71, 80, false, false, 1, false},
      {5000, 400, false, false, 10, false},
      {5000, 400, false, true, 35, false},
      {400, 100, true, false, 1 + 20 * 9 / 220.f, false},  // arriving far out: the nearer of port and land
  };
  for (const LevelCase& c : cases) {
    boost->speedBoostActive = c.boostOn;
    EXPECT_NEAR(boost->SetSpeedLevel(c.port, c.land, c.arriving), c.level, 1e-4)
        << c.port << " " << c.land << " " << c.arriving;
    // Must follow SetSpeedLevel, which refreshes this answer: 70 is close and 71 is not, but when
    // arriving 199 is close too.
    EXPECT_EQ(boost->PortIsClose(), c.portClose) << c.port;
  }
}

TEST_F(SpeedBoostTest, AFixedCameraHoldsTheLevelAtOne) {
  boost->SetCameraSpeedfactor(true);
  EXPECT_EQ(boost->SetSpeedLevel(5000, 5000, false), 1);
}

TEST_F(SpeedBoostTest, RisesAreGradualAndFallsImmediate) {
  engine::GameLoop::Frame(1 / 60.f);  // deltaTime is one frame at 60 fps
  boost->UpdateSpeedBoost(5000, 5000, false);
  // One step covers 1/60 of the gap: 1 + (10 - 1) / 60 = 1.15. The gap shrinks with each call,
  // hence the 2000 calls below.
  EXPECT_NEAR(boost->speedLevel, 1 + 9 / 60.f, 1e-3);
  for (int i = 0; i < 2000; ++i) boost->UpdateSpeedBoost(5000, 5000, false);
  EXPECT_NEAR(boost->speedLevel, 10, 1e-2);
  boost->UpdateSpeedBoost(50, 5000, false);
  EXPECT_EQ(boost->speedLevel, 1);
}

TEST_F(SpeedBoostTest, LosingPermissionSwitchesTheBoostOffForGood) {
  boost->SetCanUseSpeedBoost(true);
  boost->ModifySpeedBoost();
  EXPECT_TRUE(boost->IsActive());
  boost->SetCanUseSpeedBoost(false);
  EXPECT_FALSE(boost->IsActive());
  // Permission alone does not bring the boost back; it has to be switched on again.
  boost->SetCanUseSpeedBoost(true);
  EXPECT_FALSE(boost->IsActive());
  boost->SetCanUseSpeedBoost(false);
  // Without permission the switch has no effect.
  boost->ModifySpeedBoost();
  EXPECT_FALSE(boost->IsActive());
}

TEST_F(SpeedBoostTest, BuyingAndRemovingIsRecordedAndPricedByCategory) {
  boost->BuySpeedBoost(SpeedBoostCategory::Credits);
  GameStatusTracker* status = GameManager::Instance()->GameStatus();
  EXPECT_TRUE(status->BoatSpeedBoost());
  EXPECT_EQ(status->SpeedBoostCategory(), SpeedBoostCategory::Credits);
  boost->RemoveSpeedBoost();
  EXPECT_FALSE(status->BoatSpeedBoost());
  EXPECT_FALSE(boost->HasSpeedBoost());
  EXPECT_EQ(SpeedBoostManager::GetXSpeedBoost(SpeedBoostCategory::Coins), 8);
  EXPECT_EQ(SpeedBoostManager::GetXSpeedBoost(SpeedBoostCategory::VideoReward), 15);
  EXPECT_EQ(SpeedBoostManager::GetXSpeedBoost(SpeedBoostCategory::Credits), 35);
}

}  // namespace
