#include <gtest/gtest.h>

#include "game/missions/XPManager.h"

namespace {

TEST(XPManager, JobExperienceIsDistanceTwiceAThousandAndTheBonuses) {
  XPManager xp;
  // A 500 km job: the board stores a tenth of the distance in both values.
  xp.SetMissionXP(50);
  xp.SetBonusXP(50);
  EXPECT_EQ(xp.MissionXP(), 1050);
  EXPECT_EQ(xp.JobXP(DockingMode::Captain, 12), 1600);
  EXPECT_EQ(xp.JobXP(DockingMode::Autodocking, 12), 1100);
  EXPECT_EQ(xp.JobXP(DockingMode::None, 12), 1100);
  // A negative bonus (damaged save) counts as none.
  xp.SetBonusXP(-40);
  EXPECT_EQ(xp.BonusXP(), 0);
  EXPECT_EQ(xp.JobXP(DockingMode::None, 12), 1050);
}

TEST(XPManager, RestoringFromTheSaveAddsNothing) {
  XPManager xp;
  xp.Initialize(1050, 50);
  EXPECT_EQ(xp.MissionXP(), 1050);
  EXPECT_EQ(xp.BonusXP(), 50);
}

TEST(XPManager, NightBonusBefore7AndAfter21) {
  const std::pair<float, bool> cases[] = {{6.99f, true}, {7.0f, false}, {21.0f, false}, {21.01f, true}, {0, true}};
  XPManager xp;
  xp.Initialize(0, 0);
  for (auto [hour, night] : cases) EXPECT_EQ(xp.JobXP(DockingMode::None, hour), night ? 200 : 0) << hour;
}

}  // namespace
