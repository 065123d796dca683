/*
 * Sells fuel through the popup and checks that the offer is limited by the room in the tank, by
 * whole units and by the coins in the purse. OpenWith() sets fuel and coins after opening and
 * refreshes the offer, which the tests then read or buy with RefuelButton.
 */
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/ship/FuelManager.h"
#include "game/voyage_popups/RefuelPopup.h"
#include "game/docking/VoyagePopupFixture.h"

namespace {

class Refuel : public VoyagePopupFixture {
 protected:
  RefuelPopup& OpenWith(float fuel, int coins) {
    RefuelPopup& popup = Open<RefuelPopup>("RefuelPopup");
    FuelManager& tank = *FuelManager::Instance();
    // RefuelBoat() takes an amount to add, so the difference, negative when the tank holds more,
    // brings it to the wanted level.
    tank.RefuelBoat(fuel - tank.Fuel());
    Status().SetTotalCoins(coins);
    popup.Refresh(false);
    return popup;
  }
};

TEST_F(Refuel, SellsTheMissingWholeUnitsThenShutsWhenFull) {
  RefuelPopup& popup = OpenWith(1570.6f, 10000);
  // 1600 - 1570.6 leaves room for 29.4, cut to 29 units; at 80 coins each that is 2,320.
  EXPECT_EQ(popup.liters(), 29);
  EXPECT_EQ(popup.totalPrice, 2320);
  EXPECT_EQ(popup.priceToRefuelText->text(), "2,320");
  ASSERT_TRUE(Tap("RefuelButton"));
  EXPECT_EQ(Status().TotalCoins(), 10000 - 2320);
  EXPECT_NEAR(FuelManager::Instance()->Fuel(), 1599.6f, 1e-2f);
  EXPECT_NEAR(Status().GetBoatFuel(Status().SelectedBoat()), 1599.6f, 1e-2f);
  // (int)0.4 missing: nothing more to sell.
  EXPECT_FALSE(Interactable("RefuelButton"));
  // The gauge glides up rather than jumping.
  EXPECT_LT(popup.ShownBar(), 1570.6f / 1600 + 0.01f);
  RunFor(0.2f);
  EXPECT_NEAR(popup.ShownBar(), 1599.6f / 1600, 1e-3f);
}

TEST_F(Refuel, TheOfferShrinksToThePurse) {
  RefuelPopup& popup = OpenWith(100, 1000);
  // 1000 / 80 is 12.5, so 12 units are offered and 40 coins would stay.
  EXPECT_EQ(popup.liters(), 12);
  EXPECT_EQ(popup.totalPrice, 960);
}

TEST_F(Refuel, TooLittleMoneyBuysNothingAndSaysSo) {
  RefuelPopup& popup = OpenWith(800, 79);
  EXPECT_EQ(popup.liters(), 0);
  EXPECT_TRUE(popup.noticeText->gameObject()->activeSelf());
  ASSERT_TRUE(Tap("RefuelButton"));
  EXPECT_EQ(Status().TotalCoins(), 79);
  EXPECT_FLOAT_EQ(FuelManager::Instance()->Fuel(), 800);
  EXPECT_TRUE(Logged("not enough coins"));
}

}  // namespace
