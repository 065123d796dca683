#include <gtest/gtest.h>

#include "game/voyage_popups/SOSPopup.h"
#include "engine/ui/Text.h"
#include "game/missions/NumberText.h"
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

// With no video and no coin shop, a player short of the price is never stranded:
// the tug takes whatever is left, and the popup says so before the tap.
TEST_F(Rescue, ShortOfThePriceTheTugTakesTheCoinsLeft) {
  for (int coins : {49999, 0}) {
    Boot();
    Status().SetTotalCoins(coins);
    SOSPopup& popup = Open<SOSPopup>("SOSPopup");
    ASSERT_TRUE(popup.noticeText);
    EXPECT_TRUE(popup.noticeText->gameObject()->activeInHierarchy()) << coins;
    EXPECT_EQ(popup.priceToRescueText->text(), NumberText::Grouped(coins)) << "the price is what is left";
    ASSERT_TRUE(Tap("SOSButton"));
    EXPECT_EQ(Status().TotalCoins(), 0);
    EXPECT_TRUE(LevelManager::Instance()->SOS) << coins;
  }
}

TEST_F(Rescue, AVideoReportedTwiceRescuesOnce) {
  SOSPopup& popup = Open<SOSPopup>("SOSPopup");
  popup.VideoRewardWasSeen();
  LevelManager::Instance()->SOS = false;
  popup.VideoRewardWasSeen();
  EXPECT_FALSE(LevelManager::Instance()->SOS);
}

}  // namespace
