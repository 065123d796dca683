/*
 * Fills the player's status with known figures, opens the statistics or income popup and reads the
 * texts, colours and bar scale it shows. The figures must be set before the popup opens, and 40
 * frames are run before it is looked up. The play time format is checked on its own, without a
 * voyage.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/harbor/HarborFixture.h"
#include "game/harbor/IncomeOverviewPopup.h"
#include "game/harbor/StatisticsPopup.h"

namespace {

class Progress : public HarborFixture {};

// The level bar shows the experience within the level reached, with both level names.
TEST_F(Progress, StatisticsShowTheProgressThroughTheLevel) {
  SailOpenSea();
  // The expected texts put the start of level 3 at 10,000 and its length at 5,000, so 12,345
  // leaves 2,345 and the bar's x scale is 0.469.
  Status().SetTotalXP(12345);
  Status().SetAllTimeCoins(1234567);
  OpenHarbor();
  ASSERT_TRUE(Tap("ProgressButton"));
  Frames(40);
  auto* stats = engine::FindObjectOfType<StatisticsPopup>();
  ASSERT_NE(stats, nullptr);
  EXPECT_EQ(stats->levelLeftText->text(), "LEVEL 3");
  EXPECT_EQ(stats->levelRightText->text(), "LEVEL 4");
  EXPECT_EQ(stats->xpToNextLevelText->text(), "2,345 / 5,000");
  EXPECT_NEAR(stats->levelProgressBar->localScale().x, 2345 / 5000.f, 1e-4f);
  EXPECT_EQ(stats->coinsValueText->text(), "1,234,567");
}

TEST(StatisticsPlayTime, DaysHoursMinutesSecondsInTwoDigits) {
  EXPECT_EQ(StatisticsPopup::PlayTime(0), "00:00:00:00");
  // 90061.9 is 86400 + 3600 + 60 + 1.9, one of each unit with the fraction dropped. A negative
  // time reads as zero.
  EXPECT_EQ(StatisticsPopup::PlayTime(90061.9), "01:01:01:01");
  EXPECT_EQ(StatisticsPopup::PlayTime(-5), "00:00:00:00");
}

// A period that spent more coins than it earned reads red; opening the overview starts
// the next period, keeping this one as the previous.
TEST_F(Progress, TheIncomeOverviewShowsTheLossInRedAndStartsANewPeriod) {
  LevelManager& level = SailOpenSea();
  Status().SetCoinsPreviousBalance({900, 100});
  // Coins earned come first, then coins spent: 1000 - 3000 gives the red -2,000, while the earlier
  // 900 - 100 is a gain and stays green.
  Status().SetCoinsCurrentBalance({1000, 3000});
  level.GamePause(false);
  GameManager::Instance()->AssetsLoader()->Load("IncomeOverviewPopup", level.inGameInterface.get());
  Frames(40);
  auto* overview = engine::FindObjectOfType<IncomeOverviewPopup>();
  ASSERT_NE(overview, nullptr);
  const auto& balance = overview->coinsStats.balanceLine;
  EXPECT_EQ(balance.valueCurrentMonthText->text(), "-2,000");
  EXPECT_EQ(balance.valueCurrentMonthText->color(), engine::Color(1, 0, 0, 1));
  EXPECT_EQ(balance.valuePreviousMonthText->color(), engine::Color(0, 1, 0, 1));
  EXPECT_EQ(Status().CoinsPreviousBalance(), (IncomeOverview{1000, 3000}));
  EXPECT_EQ(Status().CoinsCurrentBalance(), IncomeOverview{});
}

}  // namespace
