#include <gtest/gtest.h>

#include "game/harbor/HarborFixture.h"
#include "game/harbor/SpeedBoostPopup.h"
#include "game/online/CoinsShopPopup.h"

namespace {

class SpeedBoostOffer : public HarborFixture {};

// One credit short opens the shop on its credits page and buys nothing; the price
// exactly buys the boost, once, and closes the offer.
TEST_F(SpeedBoostOffer, TheCreditPriceExactlyBuysOneBoost) {
  for (int credits : {SpeedBoostPopup::speedBoostCreditsPrice - 1, SpeedBoostPopup::speedBoostCreditsPrice}) {
    SCOPED_TRACE(credits);
    SailOpenSea();
    Status().SetTotalCredits(credits);
    Frames(60);  // the boost button waits for open sea
    ASSERT_TRUE(Tap("SpeedBoostButton"));
    Frames(40);
    ASSERT_NE(engine::FindObjectOfType<SpeedBoostPopup>(), nullptr);
    ASSERT_TRUE(Tap("BuyCreditsButton"));
    Tap("BuyCreditsButton");
    Frames(40);
    const bool enough = credits == SpeedBoostPopup::speedBoostCreditsPrice;
    EXPECT_EQ(Status().BoatSpeedBoost(), enough);
    EXPECT_EQ(Status().TotalCredits(), enough ? 0 : credits);
    if (!enough) {
      EXPECT_EQ(CoinsShopPopup::shopType, ShopType::Credits);
      EXPECT_NE(engine::FindObjectOfType<CoinsShopPopup>(), nullptr);
    }
    FreshStart();
  }
}

}  // namespace
