/*
 * Checks the ways to gain coins and credits outside play: the shop's two video offers, its money
 * packs and the channel buttons of the subscribe popup. Tests work through the popups with
 * RewardFixture's helpers and compare balances with those read at the start. The offers must keep
 * separate waits, and a channel must not pay twice.
 */
#include <gtest/gtest.h>

#include "RewardFixture.h"
#include "engine/ui/Text.h"
#include "game/core/GameStatusTracker.h"
#include "game/online/CoinsShopPopup.h"

namespace {

using namespace std::chrono_literals;
using Shop = RewardFixture;

TEST_F(Shop, EachVideoOfferPaysThenWaitsFiveMinutes) {
  OpenHarbor();
  const int coins = Status().TotalCoins(), credits = Status().TotalCredits();
  Open("CoinsShopPopup");
  ASSERT_TRUE(Usable("WatchVideoCoinsButton"));
  ASSERT_TRUE(Tap("WatchVideoCoinsButton"));
  Frames(kReelFrames);
  CloseTheReel();
  EXPECT_EQ(Status().TotalCoins(), coins + 30000);
  EXPECT_EQ(Status().TotalCredits(), credits);
  EXPECT_FALSE(Usable("WatchVideoCoinsButton"));
  EXPECT_TRUE(Usable("WatchVideoCreditsButton")) << "each offer has its own wait";
  // Just the start is compared, as the seconds depend on the frames run: 00:05:00 and 00:04:59
  // both pass.
  EXPECT_EQ(TextOf("WatchVideoCoinsButton", "Price").substr(0, 4), "00:0") << "the five minutes count down";

  // The credits offer is played while the coins offer is still waiting, so neither may block the
  // other.
  ASSERT_TRUE(Tap("WatchVideoCreditsButton"));
  Frames(kReelFrames);
  CloseTheReel();
  EXPECT_EQ(Status().TotalCredits(), credits + 5);

  // The credits offer was paid last, so five minutes from here ends both waits.
  AdvanceClock(5min);
  Frames(60);
  EXPECT_TRUE(Usable("WatchVideoCoinsButton"));
  EXPECT_TRUE(Usable("WatchVideoCreditsButton"));
}

TEST_F(Shop, MoneyPacksAreShownButCannotBeBought) {
  OpenHarbor();
  const int coins = Status().TotalCoins();
  Open("CoinsShopPopup");
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(Usable("Pack" + std::to_string(i)));
  EXPECT_FALSE(Tap("Pack0"));
  EXPECT_EQ(Status().TotalCoins(), coins);
  auto* shop = engine::FindObjectOfType<CoinsShopPopup>();
  // Stops the test here if the popup or its note is missing, since the next line dereferences
  // both.
  ASSERT_TRUE(shop && shop->packsNoteText);
  EXPECT_FALSE(shop->packsNoteText->text().empty()) << "the note says why";
}

TEST_F(Shop, EachChannelPaysItsCreditsOnce) {
  OpenHarbor();
  const int credits = Status().TotalCredits();
  // Youtube comes twice on purpose: all three taps succeed, but the total of 20 has to come from
  // two payments.
  for (const char* button : {"SubscribeYoutubeButton", "SubscribeYoutubeButton", "FollowUsInstagramButton"}) {
    Open("SubscribePopup");
    ASSERT_TRUE(Tap(button)) << button;
    Frames(60);
  }
  EXPECT_EQ(Status().TotalCredits(), credits + 20);
  EXPECT_TRUE(Status().FreeCoinsWasGived(FreeCoinsCategory::SubscribeYoutube));
  // A channel that was not tapped must not be marked as paid.
  EXPECT_FALSE(Status().FreeCoinsWasGived(FreeCoinsCategory::LikeFacebook));
}

}  // namespace
