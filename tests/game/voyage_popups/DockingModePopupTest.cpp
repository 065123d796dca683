/*
 * Taps the docking popup's buttons and reads the result from both LevelManager and the player
 * status, which must hold the same mode. Credits are set after the popup opens, so the price is
 * judged by the balance at the moment of the tap.
 */
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/voyage_popups/DockingModePopup.h"
#include "game/docking/VoyagePopupFixture.h"

namespace {

class DockingChoice : public VoyagePopupFixture {};

TEST_F(DockingChoice, CaptainIsFreeAndEarnsTheBonus) {
  DockingModePopup& popup = Open<DockingModePopup>("DockingModePopup");
  EXPECT_EQ(popup.xpBonusText->text(), "+500 XP");
  ASSERT_TRUE(Tap("CaptainModeButton"));
  EXPECT_EQ(LevelManager::Instance()->dockingMode, DockingMode::Captain);
  EXPECT_EQ(Status().DockingMode(), DockingMode::Captain);
}

TEST_F(DockingChoice, AutodockingCostsThreeCredits) {
  Open<DockingModePopup>("DockingModePopup");
  Status().SetTotalCredits(3);
  ASSERT_TRUE(Tap("AutodockingCoinsButton"));
  EXPECT_EQ(Status().TotalCredits(), 0);
  EXPECT_EQ(LevelManager::Instance()->dockingMode, DockingMode::Autodocking);
  EXPECT_EQ(Status().DockingMode(), DockingMode::Autodocking);
}

// The button still takes the tap with two credits, so the refusal shows in what follows: the
// balance unchanged, the mode still None and the notice visible.
TEST_F(DockingChoice, TwoCreditsChooseNothing) {
  DockingModePopup& popup = Open<DockingModePopup>("DockingModePopup");
  Status().SetTotalCredits(2);
  ASSERT_TRUE(Tap("AutodockingCoinsButton"));
  EXPECT_EQ(Status().TotalCredits(), 2);
  EXPECT_EQ(LevelManager::Instance()->dockingMode, DockingMode::None);
  EXPECT_TRUE(popup.noticeText->gameObject()->activeSelf());
}

}  // namespace
