/*
 * Opens the completion popup over a voyage without a ship and checks what the player is paid for a
 * docked job. Complete() saves the mission, sets the docking result on the LevelManager and loads
 * the popup. Opening it is what pays out, so the tests read their totals before calling Complete()
 * and compare differences afterwards. The voyage and the player status carry over from one popup
 * to the next within a test.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/UIAutomation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/environment/GameTimeManager.h"
#include "game/missions/XPManager.h"
#include "game/screens/AssetsLoaderManager.h"
#include "game/voyage/LevelManager.h"
#include "game/voyage_popups/LevelCompletePopup.h"
#include "BareVoyageFixture.h"

namespace {

constexpr int kPrize = 211400;
constexpr int kDistance = 264;

// A 264 km job docked at noon; the completion popup opens over the voyage.
class LevelCompletePopupTest : public BareVoyageFixture {
 protected:
  void SetUp() override {
    BareVoyageFixture::SetUp();
    level->gameTimeManager = std::make_unique<GameTimeManager>(std::chrono::hours(6));
  }
  // Puts the voyage in the state of a finished docking, then opens the popup. The mission, XP,
  // mode and stars are set before Load() because the popup pays from them. The 120 frames also let
  // the counters run up to their final texts, which callers read at once.
  LevelCompletePopup& Complete(int stars, DockingMode mode) {
    Status().SaveMission(true, AllPorts::Split, kPrize, kDistance);
    xp->bonusXP = kDistance / 10;
    xp->SetMissionXP(kDistance / 10);
    level->dockingMode = mode;
    level->starNumberFromParking = stars;
    level->levelComplete = true;
    GameManager::Instance()->AssetsLoader()->Load("LevelCompletePopup", nullptr);
    Frames(120);
    auto* popup = engine::World::Get().FindObjectOfType<LevelCompletePopup>();
    // Throws because gtest's ASSERT macros work only in functions returning void, and this one
    // returns a reference.
    if (!popup) throw std::runtime_error("the completion popup did not open");
    return *popup;
  }
  // A star counts as full when its Text equals starFullSprite, so each child of starHolder must
  // carry a Text component.
  static int FullStars(const LevelCompletePopup& popup) {
    int full = 0;
    engine::Transform* holder = popup.starHolder.get();
    for (int i = 0; i < holder->childCount(); ++i)
      full += holder->GetChild(i)->gameObject()->GetComponent<engine::ui::Text>()->text() == popup.starFullSprite;
    return full;
  }
};

TEST_F(LevelCompletePopupTest, PaysCoinsCreditsAndExperienceByTheStarsAndClearsTheJob) {
  struct Case {
    int stars;
    DockingMode mode;
    int shownStars, bonusCredits, dockingXP;
  };
  // Only the fifth star earns the two bonus credits; three or four are shown but add none.
  const Case cases[] = {{0, DockingMode::Autodocking, 0, 0, 0},
                        {3, DockingMode::Captain, 3, 0, 500},
                        {4, DockingMode::Captain, 4, 0, 500},
                        {5, DockingMode::Captain, 5, 2, 500},
                        // Autodocking never pays stars, whatever the berth said.
                        {5, DockingMode::Autodocking, 0, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.stars) + " stars, " + std::string(EnumName(c.mode)));
    const int coins = Status().TotalCoins(), credits = Status().TotalCredits(), xpBefore = Status().TotalXP();
    const int jobs = Status().JobsDone();
    const float sailed = Status().DistanceTraveled();
    LevelCompletePopup& popup = Complete(c.stars, c.mode);

    EXPECT_EQ(Status().TotalCoins() - coins, kPrize);
    EXPECT_GE(popup.missionCreditsPrize, 4);
    EXPECT_LE(popup.missionCreditsPrize, 6);
    EXPECT_EQ(Status().TotalCredits() - credits, popup.missionCreditsPrize + c.bonusCredits);
    EXPECT_EQ(popup.bonusParkingObject->activeSelf(), c.bonusCredits > 0);
    // 26 is 264 / 10 in whole numbers, as set by Complete(). A captain's row therefore gains 26 +
    // 1026 + 500 = 1552 and an autodocking row 1052.
    EXPECT_EQ(Status().TotalXP() - xpBefore, 26 + 1026 + c.dockingXP);
    EXPECT_EQ(Status().JobsDone(), jobs + 1);
    EXPECT_FLOAT_EQ(Status().DistanceTraveled() - sailed, float(kDistance));
    EXPECT_EQ(FullStars(popup), c.shownStars);
    // The counters have finished counting up to what was paid.
    EXPECT_EQ(popup.coinsValueText->text(), "211,400");
    EXPECT_FALSE(Status().ActiveMission());
    EXPECT_EQ(Status().GetCurrentMissionPrize(), 0);
    EXPECT_EQ(Status().DockingMode(), DockingMode::None);
    EXPECT_FALSE(Status().BoatSpeedBoost());

    // Closed before the next round because Complete() takes whichever LevelCompletePopup the world
    // finds.
    popup.ClosePopup(true, nullptr);
    Frames(40);
    EXPECT_FALSE(level->levelComplete);
  }
  // One job for each of the five rows, read from the player file rather than from memory.
  EXPECT_EQ(ReadPlayerFile().jobsDone, 5);
}

TEST_F(LevelCompletePopupTest, NoStarsArePaidTwiceForOneDocking) {
  const int credits = Status().TotalCredits();
  LevelCompletePopup& first = Complete(5, DockingMode::Captain);
  // The prize may be anything from 4 to 6 credits, so it is read from the popup before closing;
  // the 2 is the five-star bonus.
  const int firstPaid = first.missionCreditsPrize + 2;
  first.ClosePopup(true, nullptr);
  Frames(40);
  // The stars were spent; the next anchor drop came with the ship outside the berth,
  // which gives no new verdict.
  EXPECT_EQ(level->starNumberFromParking, 0);
  LevelCompletePopup& second = Complete(level->starNumberFromParking, DockingMode::Captain);
  EXPECT_EQ(FullStars(second), 0);
  EXPECT_FALSE(second.bonusParkingObject->activeSelf());
  EXPECT_EQ(Status().TotalCredits() - credits, firstPaid + second.missionCreditsPrize);
}

TEST_F(LevelCompletePopupTest, VideoRewardDoublesTheCoinsOnce) {
  const int coins = Status().TotalCoins();
  LevelCompletePopup& popup = Complete(4, DockingMode::Captain);
  popup.VideoReward();
  popup.VideoReward();
  // One prize for the docking and one for the first VideoReward(): 2 * 211,400 = 422,800. The
  // second call must add nothing.
  EXPECT_EQ(Status().TotalCoins() - coins, 2 * kPrize);
  EXPECT_EQ(popup.coinsValueText->text(), "422,800");
}

// The house reel, watched to the end from the popup's button, pays the prize again.
TEST_F(LevelCompletePopupTest, TheVideoButtonPlaysTheReelForThePrizeAgain) {
  const int coins = Status().TotalCoins();
  LevelCompletePopup& popup = Complete(4, DockingMode::Captain);
  engine::ui::Button* video = engine::ui::FindButton("RewardVideoButton");
  ASSERT_TRUE(video) << "offered while a reel is there";
  ASSERT_TRUE(engine::ui::ClickButton(*video));
  Frames(60 * 16);
  EXPECT_EQ(Status().TotalCoins() - coins, 2 * kPrize);
  EXPECT_FALSE(engine::ui::FindButton("RewardVideoButton")) << "once";
  (void)popup;
}

}  // namespace
