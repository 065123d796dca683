/*
 * Buys hull repairs through the popup, with life and coins set by OpenWith(), and checks that the
 * purse limits the repair and that a whole hull leaves the button shut.
 */
#include <gtest/gtest.h>

#include "game/ship/DamageManager.h"
#include "game/voyage_popups/RepairPopup.h"
#include "game/docking/VoyagePopupFixture.h"

namespace {

class Repair : public VoyagePopupFixture {
 protected:
  RepairPopup& OpenWith(float life, int coins) {
    RepairPopup& popup = Open<RepairPopup>("RepairPopup");
    DamageManager& hull = *DamageManager::Instance();
    // RepairBoat() adds to the present life, so it is given the difference to the wanted one.
    hull.RepairBoat(life - hull.Life());
    Status().SetTotalCoins(coins);
    popup.Refresh(false);
    return popup;
  }
};

TEST_F(Repair, RepairsWhatThePursePaysFor) {
  RepairPopup& popup = OpenWith(60, 52000);
  // 40 points are missing, but at 5,000 coins each 52,000 pays for 10 and leaves 2,000.
  EXPECT_EQ(popup.damagesVal(), 10);
  ASSERT_TRUE(Tap("RepairButton"));
  EXPECT_EQ(Status().TotalCoins(), 2000);
  EXPECT_FLOAT_EQ(DamageManager::Instance()->Life(), 70);
  EXPECT_FLOAT_EQ(Status().GetBoatLife(Status().SelectedBoat()), 70);
  // 2,000 coins buy nothing more: the next press goes to the shop, not a free repair.
  ASSERT_TRUE(Tap("RepairButton"));
  EXPECT_EQ(Status().TotalCoins(), 2000);
  EXPECT_TRUE(Logged("not enough coins"));
}

TEST_F(Repair, AnIntactHullHasNothingToSell) {
  OpenWith(100, 1000000);
  EXPECT_FALSE(Interactable("RepairButton"));
}

}  // namespace
