#include <gtest/gtest.h>

#include "game/voyage_popups/SOSPopup.h"
#include "game/docking/VoyagePopupFixture.h"

namespace {

class Rescue : public VoyagePopupFixture {};

TEST_F(Rescue, CostsFiftyThousandCoinsAndTowsTheShip) {
  SOSPopup& popup = Open<SOSPopup>("SOSPopup");
  Status().SetTotalCoins(50000);
  EXPECT_FALSE(Interactable("VideoRewardButton"));  // no video platform on this build
  ASSERT_TRUE(Tap("SOSButton"));
  EXPECT_EQ(Status().TotalCoins(), 0);
  EXPECT_TRUE(LevelManager::Instance()->SOS);
  (void)popup;
}

TEST_F(Rescue, OneCoinShortChargesNothing) {
  Open<SOSPopup>("SOSPopup");
  Status().SetTotalCoins(49999);
  ASSERT_TRUE(Tap("SOSButton"));
  EXPECT_EQ(Status().TotalCoins(), 49999);
  EXPECT_FALSE(LevelManager::Instance()->SOS);
}

TEST_F(Rescue, AVideoReportedTwiceRescuesOnce) {
  SOSPopup& popup = Open<SOSPopup>("SOSPopup");
  popup.VideoRewardWasSeen();
  LevelManager::Instance()->SOS = false;
  popup.VideoRewardWasSeen();
  EXPECT_FALSE(LevelManager::Instance()->SOS);
}

}  // namespace
