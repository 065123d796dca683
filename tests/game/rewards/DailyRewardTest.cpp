/*
 * Plays the daily video reward through whole game frames: a test opens the popup, taps the video
 * button, lets the reel run, closes it, then looks at the coins and the button. Balances are
 * compared with the value read at the start, so the fixture's starting coins don't matter. The
 * reel has to run for kReelFrames before it is closed, or the close pays nothing.
 */
#include <gtest/gtest.h>

#include "RewardFixture.h"
#include "engine/ui/Text.h"
#include "game/core/GameStatusTracker.h"

namespace {

using namespace std::chrono_literals;
using DailyReward = RewardFixture;

TEST_F(DailyReward, AWatchedVideoPaysOnceThenWaitsSixHoursAcrossRestarts) {
  OpenHarbor();
  const int coins = Status().TotalCoins();
  Open("DailyRewardPopup");
  ASSERT_EQ(Popup(), "DailyRewardPopup");
  ASSERT_TRUE(Usable("WatchVideoButton"));

  ASSERT_TRUE(Tap("WatchVideoButton"));
  ASSERT_TRUE(Tap("WatchVideoButton") == false) << "the offer is shut while the video plays";
  Frames(kReelFrames);
  CloseTheReel();
  EXPECT_EQ(Status().TotalCoins(), coins + 500000);
  EXPECT_FALSE(Usable("WatchVideoButton"));
  // CloseTheReel runs 30 frames after its tap, so the countdown may already have lost its first
  // second.
  const std::string shown = TextOf("WatchVideoButton", "Label");
  EXPECT_TRUE(shown == "05:59:59" || shown == "06:00:00") << shown;

  // Within the six hours nothing brings the offer back: not a restart, not a clock
  // turned back.
  AdvanceClock(5h);
  Restart();
  OpenHarbor();
  Open("DailyRewardPopup");
  EXPECT_FALSE(Usable("WatchVideoButton"));
  // The clock now stands 25 hours before the reward (5 - 30), and the offer must stay shut.
  AdvanceClock(-30h);
  Frames(60);
  EXPECT_FALSE(Usable("WatchVideoButton"));
  EXPECT_EQ(Status().TotalCoins(), coins + 500000);

  // 5 - 30 + 32 puts the clock 7 hours after the reward, past the six-hour wait.
  AdvanceClock(32h);
  Frames(60);
  EXPECT_TRUE(Usable("WatchVideoButton")) << "the wait is over";
}

TEST_F(DailyReward, AVideoClosedEarlyPaysNothing) {
  OpenHarbor();
  const int coins = Status().TotalCoins();
  Open("DailyRewardPopup");
  ASSERT_TRUE(Tap("WatchVideoButton"));
  // 600 frames is short of the 960 in kReelFrames. The 600 after the close give a late payment
  // time to show up.
  Frames(60 * 10);
  CloseTheReel();
  Frames(60 * 10);
  EXPECT_EQ(Status().TotalCoins(), coins);
  EXPECT_TRUE(Usable("WatchVideoButton")) << "offered again";
}

// The popup closed (back key) while the reel plays: the end of the reel still pays,
// once, and starts the wait.
TEST_F(DailyReward, ThePopupGoneBeforeTheEndStillPaysOnce) {
  OpenHarbor();
  const int coins = Status().TotalCoins();
  Open("DailyRewardPopup");
  ASSERT_TRUE(Tap("WatchVideoButton"));
  PressBack();
  Frames(kReelFrames);
  CloseTheReel();
  EXPECT_EQ(Popup(), "");
  EXPECT_EQ(Status().TotalCoins(), coins + 500000);
  EXPECT_TRUE(Status().CheckIfExistInTimeHolder("RewardedVideo_Time"));
  // A second reward report, with the first already paid, must add nothing.
  AdsManager::OnRewarded();
  Frames(2);
  EXPECT_EQ(Status().TotalCoins(), coins + 500000);
}

}  // namespace
