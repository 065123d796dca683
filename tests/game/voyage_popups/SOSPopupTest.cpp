/*
 * Calls for rescue from the popup by both ways of paying, coins and a video, and reads the outcome
 * from LevelManager's SOS flag and the coin balance. When coins run short the popup gives way to
 * the shop and comes back once the shop is closed, so the middle test follows currentPopup from
 * one to the other.
 */
#include <gtest/gtest.h>

#include "game/voyage_popups/SOSPopup.h"
#include "engine/ui/Text.h"
#include "game/docking/VoyagePopupFixture.h"
#include "game/online/CoinsShopPopup.h"
#include "game/screens/AssetsLoaderManager.h"

namespace {

class Rescue : public VoyagePopupFixture {};

TEST_F(Rescue, CostsFiftyThousandCoinsAndTowsTheShip) {
  Boot();
  SOSPopup& popup = Open<SOSPopup>("SOSPopup");
  Status().SetTotalCoins(50000);
  EXPECT_TRUE(Interactable("VideoRewardButton")) << "the house reel is there to watch";
  ASSERT_TRUE(Tap("SOSButton"));
  EXPECT_EQ(Status().TotalCoins(), 0);
  EXPECT_TRUE(LevelManager::Instance()->SOS);
  (void)popup;
}

// Short of the price the press opens the coin shop on its coins page and charges
// nothing; the video rescues for free.
TEST_F(Rescue, ShortOfThePriceTheShopOrAVideo) {
  Boot();
  Status().SetTotalCoins(49999);
  Open<SOSPopup>("SOSPopup");
  ASSERT_TRUE(Tap("SOSButton"));
  RunFor(1);
  ASSERT_TRUE(AssetsLoaderManager::currentPopup);
  EXPECT_EQ(AssetsLoaderManager::currentPopup->name(), "CoinsShopPopup");
  EXPECT_EQ(CoinsShopPopup::shopType, ShopType::Coins);
  EXPECT_EQ(Status().TotalCoins(), 49999);
  EXPECT_FALSE(LevelManager::Instance()->SOS);

  ASSERT_TRUE(Tap("CloseButton"));
  RunFor(1);
  ASSERT_TRUE(AssetsLoaderManager::currentPopup);
  EXPECT_EQ(AssetsLoaderManager::currentPopup->name(), "SOSPopup") << "back to the rescue";
  ASSERT_TRUE(Tap("VideoRewardButton"));
  // Gives the reel time to play to its end before the flag is read.
  RunFor(16);
  EXPECT_TRUE(LevelManager::Instance()->SOS);
  EXPECT_EQ(Status().TotalCoins(), 49999);
}

TEST_F(Rescue, AVideoReportedTwiceRescuesOnce) {
  SOSPopup& popup = Open<SOSPopup>("SOSPopup");
  popup.VideoRewardWasSeen();
  // Cleared by hand so that a second rescue would show; otherwise the flag would still be true
  // from the first report.
  LevelManager::Instance()->SOS = false;
  popup.VideoRewardWasSeen();
  EXPECT_FALSE(LevelManager::Instance()->SOS);
}

}  // namespace
