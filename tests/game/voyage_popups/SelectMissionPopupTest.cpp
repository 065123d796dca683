/*
 * Drives the job board through a running game and reads the outcome from the player's status, the
 * XP manager and the saved player file. A test opens the board through the assets loader, finds
 * the offers as MissionProperties components in the world, and taps a card with a button click
 * event. Each of these steps is followed by some frames, because the checks look at the state
 * after the game has reacted. The last test starts without the board and calls the validator
 * directly with hand-written lists of places.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/missions/MissionProperties.h"
#include "game/missions/MissionValidator.h"
#include "game/missions/XPManager.h"
#include "game/screens/AssetsLoaderManager.h"
#include "game/screens/UserInputManager.h"
#include "game/voyage/LevelManager.h"
#include "game/voyage_popups/SelectMissionPopup.h"
#include "BareVoyageFixture.h"

namespace {

// The real game with a voyage controller (and its XPManager) behind the job board.
class SelectMissionPopupTest : public BareVoyageFixture {
 protected:
  // The popup is looked up in the world after 40 frames rather than taken from the loader. A
  // missing board throws because gtest's ASSERT macros need a function that returns void, and this
  // one returns a reference.
  SelectMissionPopup& Open() {
    GameManager::Instance()->AssetsLoader()->Load("SelectMissionPopup", nullptr);
    Frames(40);
    auto* popup = engine::World::Get().FindObjectOfType<SelectMissionPopup>();
    if (!popup) throw std::runtime_error("the job board did not open");
    return *popup;
  }
  static void CloseBoard(SelectMissionPopup& board) {
    board.ClosePopup(true, nullptr);
    Frames(40);
  }
  static std::vector<MissionProperties*> Cards() {
    return engine::World::Get().FindObjectsOfType<MissionProperties>();
  }
  // Compares "is of the ship's category" with the wanted answer, so one loop serves both cases.
  // With false it gives the first card of a different category. It returns null when no card fits,
  // so callers assert before using it.
  static MissionProperties* FirstCard(bool ownCategory) {
    for (MissionProperties* card : Cards())
      if ((card->GetMissionInfo().category == Status().GetBoatCategory()) == ownCategory) return card;
    return nullptr;
  }
  static void Tap(engine::GameObject* button) {
    UserInputManager::TriggerButtonClickEvent(button, -1);
    Frames(2);
  }

};

TEST_F(SelectMissionPopupTest, FirstBoardCannotBeClosedAndReopeningShowsTheSameOffers) {
  SelectMissionPopup& first = Open();
  EXPECT_FALSE(first.closeButton->activeSelf());
  ASSERT_EQ(first.shownCards(), 5);
  for (MissionProperties* card : Cards()) EXPECT_EQ(card->gameObject()->name(), "PortButton");
  // The key under the cards says which marker is a port and which an oil rig.
  EXPECT_EQ(first.portKeyText->text(), "PORT");
  EXPECT_EQ(first.rigKeyText->text(), "OIL RIG");
  // A copy, not a reference, so that the offers of the second opening are compared with what the
  // first one held.
  const std::vector<MissionInfo> offers = Status().missionInfo;
  CloseBoard(first);

  SelectMissionPopup& second = Open();
  EXPECT_TRUE(second.closeButton->activeSelf());
  EXPECT_EQ(Status().missionInfo, offers);
}

TEST_F(SelectMissionPopupTest, AcceptingAJobOfTheShipsCategorySavesItAndItsExperience) {
  Open();
  MissionProperties* card = FirstCard(true);
  ASSERT_NE(card, nullptr);
  // Copied before the tap, because accepting the job closes the board, and the checks below still
  // need the offer's values.
  const MissionInfo offer = card->GetMissionInfo();
  Tap(card->gameObject());
  Frames(40);

  EXPECT_EQ(Status().GetDestinationPort(), EnumName(offer.portName));
  EXPECT_EQ(Status().GetCurrentMissionPrize(), offer.prize);
  // The distance is saved as a whole number: an offer of 1234.7 is stored as 1234.
  EXPECT_EQ(Status().GetCurrentMissionDistance(), float(int(offer.distance)));
  EXPECT_TRUE(Status().missionInfo.empty());
  // The bonus is a tenth of the distance, cut to an integer, and the mission XP adds 1000. A
  // distance of 1234.7 gives a bonus of 123 and 1123 XP in total.
  EXPECT_EQ(xp->bonusXP, int(offer.distance / 10));
  EXPECT_EQ(xp->MissionXP(), int(offer.distance / 10) + 1000);
  EXPECT_EQ(engine::World::Get().FindObjectOfType<SelectMissionPopup>(), nullptr);
  const SavedPlayerProperties saved = ReadPlayerFile();
  EXPECT_EQ(saved.destinationPort, EnumName(offer.portName));
  EXPECT_EQ(saved.missionXP, xp->MissionXP());
}

TEST_F(SelectMissionPopupTest, JobOfAnotherCategoryStartsNothingAndOffersTheShipChange) {
  level->tutorialIsActive = false;
  Open();
  MissionProperties* card = FirstCard(false);
  ASSERT_NE(card, nullptr);
  EXPECT_TRUE(card->changeShipBadge->activeSelf());
  const MissionInfo offer = card->GetMissionInfo();
  Tap(card->gameObject());
  Frames(40);
  EXPECT_FALSE(Status().ActiveMission());
  EXPECT_EQ(Status().boatCategoryMissing, offer.category);
  // With no popup open the name falls back to an empty string, so the test fails with a readable
  // mismatch instead of following a null pointer.
  EXPECT_EQ(AssetsLoaderManager::currentPopup ? AssetsLoaderManager::currentPopup->name() : "", "ChangeBoatPopup");
}

TEST_F(SelectMissionPopupTest, JobToAPlaceThatIsNoLongerThereIsCancelled) {
  Status().SaveMission(true, AllPorts::Venice, 5000, 40);
  // 1004 fits the rule checked for accepted jobs: a distance of 40 gives 40 / 10 + 1000.
  // Cancelling must bring it back to 0 along with the prize.
  Status().SetMissionXP(1004);
  // Venice is kept off the list of places, as a damaged place file would.
  EXPECT_TRUE(MissionValidator::CancelUnreachableJob(Status(), {AllPorts::Bari, AllPorts::Split}));
  EXPECT_TRUE(Logged("The job to 'Venice' was cancelled", engine::LogLevel::Warning));
  EXPECT_FALSE(Status().ActiveMission());
  EXPECT_EQ(Status().GetCurrentMissionPrize(), 0);
  EXPECT_EQ(Status().MissionXP(), 0);
  // A reachable job stays, and with no job there is nothing to cancel.
  Status().SaveMission(true, AllPorts::Split, 5000, 40);
  EXPECT_FALSE(MissionValidator::CancelUnreachableJob(Status(), {AllPorts::Bari, AllPorts::Split}));
  Status().SaveMission(false, AllPorts{}, 0, 0);
  EXPECT_FALSE(MissionValidator::CancelUnreachableJob(Status(), {}));
  // The board is available again and offers jobs.
  EXPECT_EQ(Open().shownCards(), 5);
}

}  // namespace
