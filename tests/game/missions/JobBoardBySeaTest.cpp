#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "game/missions/MissionProperties.h"
#include "game/missions/PrizeManager.h"
#include "game/screens/AssetsLoaderManager.h"
#include "game/voyage_popups/SelectMissionPopup.h"
#include "game/world/terrain/SeaRoutes.h"
#include "game/voyage_popups/BareVoyageFixture.h"

namespace {

class JobBoardBySeaTest : public BareVoyageFixture {};

// Palermo lies on Sicily's north coast: every job from there rounds the island or the boot.
TEST_F(JobBoardBySeaTest, EveryCardShowsTheWayBySeaAndIsPaidForIt) {
  Status().SetCurrentPort("Palermo");
  level->tutorialIsActive = false;  // rigs and other ships' jobs at half as much again
  GameManager::Instance()->AssetsLoader()->Load("SelectMissionPopup", nullptr);
  Frames(40);
  const auto cards = engine::World::Get().FindObjectsOfType<MissionProperties>();
  ASSERT_FALSE(cards.empty());
  for (MissionProperties* card : cards) {
    const MissionInfo& job = card->GetMissionInfo();
    const std::string to(EnumName(job.portName));
    SCOPED_TRACE(to);
    const auto sea = SeaRoutes::Get().Distance("Palermo", to);
    ASSERT_TRUE(sea);
    EXPECT_FLOAT_EQ(job.distance, *sea / 10);
    EXPECT_EQ(job.prize, PrizeManager::GetPrize(job.distance, job.sortOrder != 0 || job.isOilRig));
  }
}

}  // namespace
