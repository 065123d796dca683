/*
 * Plays the built-in house ads on a booted game and checks when they pay, when they can be closed
 * and how time away counts. Sixty frames stand for one second, and the tests step to either side
 * of a limit. Showing reads the ad on screen from the provider, and TapClose presses its button as
 * a player would.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/UIAutomation.h"
#include "game/ads/AdsManager.h"
#include "game/ads/HouseAdProvider.h"
#include "game/ads/HouseAdView.h"
#include "support/GameFixture.h"

namespace {

// The desktop's own ads, on the real templates.
class HouseAds : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    Boot();
    Frames(2);
  }
  void TearDown() override {
    AdsManager::Shutdown();
    GameFixture::TearDown();
  }
  // Null both when no ad is up and when the provider is of another type.
  static HouseAdView* Showing() {
    auto* house = dynamic_cast<HouseAdProvider*>(AdsManager::provider());
    return house ? house->showing() : nullptr;
  }
  // False if the button can't be found or the press doesn't land; otherwise one frame runs so the
  // close takes effect.
  static bool TapClose() {
    engine::ui::Button* close = engine::ui::FindButton("CloseAdButton");
    if (!close || !engine::ui::ClickButton(*close)) return false;
    Frames(1);
    return true;
  }
};

TEST_F(HouseAds, TheReelPaysOnlyWhenPlayedToTheEnd) {
  ASSERT_TRUE(AdsManager::RewardedVideoAvailable());
  int paid = 0;
  AdsManager::ShowRewardedVideo([&paid] { ++paid; });
  Frames(60 * 14);
  ASSERT_TRUE(Showing());
  EXPECT_FALSE(AdsManager::RewardedVideoAvailable()) << "one at a time";
  ASSERT_TRUE(TapClose());
  // Runs past the reel's 15 s in total, to show that a closed reel doesn't go on counting.
  Frames(60 * 3);
  EXPECT_EQ(paid, 0) << "closed a second early";

  AdsManager::ShowRewardedVideo([&paid] { ++paid; });
  Frames(60 * 16);
  EXPECT_EQ(paid, 1);
  ASSERT_TRUE(TapClose());
  Frames(2);
  EXPECT_EQ(paid, 1) << "closing after the end pays nothing more";
  EXPECT_FALSE(Showing());
}

TEST_F(HouseAds, TimeInTheBackgroundIsNotWatching) {
  int paid = 0;
  AdsManager::ShowRewardedVideo([&paid] { ++paid; });
  Frames(60 * 5);
  ASSERT_TRUE(Showing());
  AdsManager::provider()->OnApplicationPause(true);
  Frames(60 * 20);
  // Back after a long absence: the first frame is a long one.
  AdsManager::provider()->OnApplicationPause(false);
  engine::GameLoop::Frame(5);
  EXPECT_EQ(paid, 0);
  // About 5 s were watched. Counting the 5 s frame in full would give 10, and the pause far more.
  EXPECT_LT(Showing()->elapsed(), 6);
  // 5 + 11 = 16 s watched, past the end of the reel.
  Frames(60 * 11);
  EXPECT_EQ(paid, 1);
}

TEST_F(HouseAds, TheCardIsSkippableAfterFiveSeconds) {
  Frames(2);
  ASSERT_TRUE(AdsManager::interstitialLoaded()) << "loaded at start-up";
  AdsManager::ShowInterstitial();
  ASSERT_TRUE(Showing());
  // Four seconds is too early to close; two more make six, past the limit.
  Frames(60 * 4);
  EXPECT_FALSE(TapClose());
  Frames(60 * 2);
  EXPECT_TRUE(TapClose());
  Frames(2);
  EXPECT_FALSE(Showing());
  EXPECT_TRUE(AdsManager::interstitialLoaded()) << "the next one is ready";
}

}  // namespace
