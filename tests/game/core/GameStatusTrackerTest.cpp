/*
 * Exercises the player's progress through the running game: money, experience, ships, missions,
 * ports and one-time rewards. The tests change state through the tracker, then look at its getters
 * or at the save files read back from disk. Many turn on the pending-save flag: a change sets it,
 * SaveGameStatus(false) writes only when it is set, and SaveGameStatus(true) writes regardless.
 * Tests about pending changes therefore often begin with a forced save, which leaves the flag
 * clear.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

#include "game/audio/SoundLoaderManager.h"
#include "game/core/SettingsManager.h"
#include "support/GameFixture.h"

namespace {

namespace fs = std::filesystem;

class ProgressStore : public GameFixture {
 protected:
  // The base set-up has to run first; Boot() then starts the game, so each test finds a live
  // tracker.
  void SetUp() override {
    GameFixture::SetUp();
    Boot();
  }
  // The files are gone; only a save that really writes brings them back.
  void RemoveSaveFiles() {
    fs::remove(data / "Game");
    fs::remove(data / "Player");
  }
  // Either file counts, so a stray write of just one of them is noticed as well.
  bool SaveFilesWritten() const { return data.Has("Game") || data.Has("Player"); }
  // Call this only after a sound has been requested, because back() on an empty list is undefined.
  static SoundNames LastSound() { return GameManager::Instance()->SoundLoader()->requestedSounds().back(); }
};

TEST_F(ProgressStore, FreshPlayer) {
  GameStatusTracker& status = Status();
  EXPECT_EQ(status.TotalCredits(), 50);
  EXPECT_EQ(status.TotalCoins(), 0);
  EXPECT_EQ(status.GetUserXPLevel(), 0);
  EXPECT_EQ(status.GetMyOwnedBoatNumber(), 0);
  EXPECT_FALSE(status.ActiveMission());
  EXPECT_FALSE(status.HasSave());
  EXPECT_EQ(status.GetCurrentPort(), "Bari");
}

TEST_F(ProgressStore, FirstReadOfTheSelectedShipGivesTheDefaultShipAndSaves) {
  // With the files gone, the record read below can only come from a save made by SelectedBoat()
  // itself.
  RemoveSaveFiles();
  EXPECT_EQ(Status().SelectedBoat(), BoatName::Tanker_Ship_0);

  EXPECT_TRUE(Status().OwnedBoat(BoatName::Tanker_Ship_0));
  EXPECT_EQ(Status().GetBoatFuel(BoatName::Tanker_Ship_0), 1600);
  EXPECT_EQ(Status().GetBoatLife(BoatName::Tanker_Ship_0), 100);
  // The getter has already saved the gift, so nothing is left pending.
  EXPECT_FALSE(Status().saveRequested());
  const SavedPlayerProperties saved = ReadPlayerFile();
  ASSERT_EQ(saved.owenedBoats.size(), 1u);
  EXPECT_EQ(saved.selectedBoat, "Tanker_Ship_0");
  EXPECT_EQ(Status().SelectedBoat(), BoatName::Tanker_Ship_0);
  EXPECT_EQ(Status().GetMyOwnedBoatNumber(), 1) << "the default ship is given once";
}

TEST_F(ProgressStore, CoinChangesBookSpendingOrIncomeWithTheirSound) {
  struct Case {
    int from, to;
    int income, spending;
    SoundNames sound;
  };
  for (const Case& c : {Case{1000, 400, 0, 600, SoundNames::PayButton},
                        Case{400, 1000, 600, 0, SoundNames::ReceiveMoney},
                        Case{700, 700, 0, 0, SoundNames::ReceiveMoney}}) {
    SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
    // The starting amount is put straight into the record, since SetTotalCoins() would book it as
    // income or spending. The balance is then emptied so that the previous case does not add to
    // this one.
    Status().GetUserSavedProperties().totalCoins = c.from;
    Status().SetCoinsCurrentBalance({});
    Status().SetTotalCoins(c.to);
    EXPECT_EQ(Status().TotalCoins(), c.to);
    EXPECT_EQ(Status().CoinsCurrentBalance(), (IncomeOverview{c.income, c.spending}));
    EXPECT_EQ(LastSound(), c.sound);
  }
}

TEST_F(ProgressStore, CreditsHaveTheirOwnBalance) {
  Status().SetTotalCredits(20);
  // A fresh player has 50 credits, so going down to 20 books 30 as spending and leaves the coin
  // balance alone.
  EXPECT_EQ(Status().CreditsCurrentBalance(), (IncomeOverview{0, 30}));
  EXPECT_EQ(Status().CoinsCurrentBalance(), IncomeOverview{});
  EXPECT_EQ(LastSound(), SoundNames::PayButton);
}

TEST_F(ProgressStore, LevelIsExperienceOverFiveThousand) {
  Status().SetTotalXP(12345);
  // 12345 / 5000 is 2.469, and only whole levels count.
  EXPECT_EQ(Status().GetUserXPLevel(), 2);
  // A step of zero must give level 0 instead of a division by zero.
  Status().xpToLevelUp = 0;
  EXPECT_EQ(Status().GetUserXPLevel(), 0);
}

TEST_F(ProgressStore, NothingIsWrittenWithoutAPendingChange) {
  Status().SaveGameStatus(true);
  RemoveSaveFiles();
  Status().SaveGameStatus(false);
  EXPECT_FALSE(SaveFilesWritten()) << "right after a save";

  // Marking an item as seen changes the record without asking for a save, so the unforced save
  // that follows writes nothing.
  Status().MarkAsSeen(ShowOneTime::TutorialRadar);
  Status().SaveGameStatus(false);
  EXPECT_FALSE(SaveFilesWritten()) << "a one-time item alone";

  // Unlike the one-time item, a new job count does request a save, and the whole record goes out
  // with it.
  Status().SetJobsDone(1);
  Status().SaveGameStatus(false);
  const SavedPlayerProperties saved = ReadPlayerFile();
  EXPECT_EQ(saved.jobsDone, 1);
  EXPECT_EQ(saved.showOneTime, std::vector{ShowOneTime::TutorialRadar}) << "rides along with the next save";
}

TEST_F(ProgressStore, EndingAMissionClearsDestinationAndOffers) {
  Status().SaveMission(true, AllPorts::Palermo, 900, 120);
  ASSERT_TRUE(Status().ActiveMission());
  EXPECT_EQ(Status().GetDestinationPort(), "Palermo");
  EXPECT_EQ(Status().GetMissionCategory(), BoatCategory::Tanker);

  // An offer is added by hand so that the empty list below proves it was cleared.
  Status().missionInfo.push_back(MissionInfo{});
  // Palermo is passed again, yet the destination ends up empty: with false as the first argument
  // the port is not kept.
  Status().SaveMission(false, AllPorts::Palermo, 0, 0);
  EXPECT_FALSE(Status().ActiveMission());
  EXPECT_TRUE(Status().missionInfo.empty());
  EXPECT_EQ(Status().GetDestinationPort(), "");
}

TEST_F(ProgressStore, ClearProgressKeepsTheGameRecord) {
  GameManager::Instance()->SettingsManager()->SetLanguage(SuportedLanguages::DE);
  GameManager::Instance()->SettingsManager()->SetSoundVolume(0.3f);
  Status().SetTotalCoins(5000);

  Status().ClearProgress();

  // The coins fall to 0 even though 5000 were set just before.
  EXPECT_EQ(Status().TotalCoins(), 0);
  const SavedGameProperties game = ReadGameFile();
  ASSERT_TRUE(game.settings);
  EXPECT_EQ(game.settings->language, SuportedLanguages::DE);
  EXPECT_FLOAT_EQ(game.settings->soundVolume, 0.3f);
  EXPECT_EQ(game.numberOfGameEnteries, 1);
  // The whole record is compared with a default one, so do not ask for the selected ship before
  // this: that first read would add a ship and save it.
  EXPECT_EQ(ReadPlayerFile(), SavedPlayerProperties());
}

TEST_F(ProgressStore, ShipsNotOwnedHaveNoFuelNoLifeAndNoLivery) {
  EXPECT_EQ(Status().GetBoatFuel(BoatName::Cruise_Ship_6), 0);
  EXPECT_EQ(Status().GetBoatLife(BoatName::Cruise_Ship_6), 0);
  // The livery comes back as a null pointer for a ship that is not owned, so callers have to test
  // it.
  EXPECT_EQ(Status().GetMyBoatVisualUpgrade(BoatName::Cruise_Ship_6), nullptr);
}

TEST_F(ProgressStore, FuelAndLifeSettersActOnTheSelectedShip) {
  Status().BuyBoat(MyBoat{BoatName::Cruise_Ship_6, 1600, 100, {}});
  // The fuel and life setters take no ship, so the one to change must be selected first.
  Status().SetSelectedBoat(BoatName::Cruise_Ship_6);
  Status().SetBoatFuel(250);
  Status().SetBoatLife(40);
  EXPECT_EQ(Status().GetBoatFuel(BoatName::Cruise_Ship_6), 250);
  EXPECT_EQ(Status().GetBoatLife(BoatName::Cruise_Ship_6), 40);
  EXPECT_TRUE(Status().IsTitanic());
  EXPECT_EQ(Status().GetBoatCategory(), BoatCategory::Cruise);
}

TEST_F(ProgressStore, AnUnknownPortNameIsLoggedAndTheCurrentPortStays) {
  Status().SetCurrentPort("Palermo");
  ASSERT_EQ(ReadPlayerFile().currentPort, "Palermo") << "a port change is saved at once";

  // A name that matches no port must not overwrite the valid one set above.
  Status().SetCurrentPort("Atlantis");
  EXPECT_EQ(Status().GetCurrentPort(), "Palermo");
  EXPECT_TRUE(Logged("Atlantis", engine::LogLevel::Error));
}

TEST_F(ProgressStore, NewShipNoticeIsShownUntilSeen) {
  EXPECT_TRUE(Status().NewBoatToShow());
  Status().AddNewBoatWasSeen(BoatName::Cruise_Ship_8);
  EXPECT_FALSE(Status().NewBoatToShow());
  EXPECT_TRUE(Status().BoatWasSeen(BoatName::Cruise_Ship_8));
}

TEST_F(ProgressStore, FreeCoinRewardsAreGivenOnce) {
  // After this forced save, the unforced one below writes only if the reward itself asked for it.
  Status().SaveGameStatus(true);
  Status().AddFreeCoinsCategory(FreeCoinsCategory::LikeFacebook);
  Status().AddFreeCoinsCategory(FreeCoinsCategory::LikeFacebook);
  EXPECT_TRUE(Status().FreeCoinsWasGived(FreeCoinsCategory::LikeFacebook));
  Status().SaveGameStatus(false);
  // The reward was added twice but is stored once.
  EXPECT_EQ(ReadGameFile().freeCoinsGived, std::vector{FreeCoinsCategory::LikeFacebook});
}

TEST_F(ProgressStore, DeletingAMissingTimerEntryLeavesNothingPending) {
  Status().SaveGameStatus(true);
  Status().DeleteTimeFromTimeHolder("NoSuchTimer");
  EXPECT_FALSE(Status().saveRequested());
}

TEST_F(ProgressStore, NonFiniteNumbersDoNotBlockSaving) {
  // NaN and infinity are stored as 0, while the finite experience value set next to them is saved
  // unchanged.
  Status().SetBoatVelocity({std::numeric_limits<float>::quiet_NaN(), 0, 2});
  Status().SetDistanceTraveled(std::numeric_limits<float>::infinity());
  Status().SetTotalXP(10);
  Status().SaveGameStatus(false);

  EXPECT_FALSE(Status().saveRequested());
  const SavedPlayerProperties saved = ReadPlayerFile();
  EXPECT_EQ(saved.totalXp, 10);
  EXPECT_EQ(saved.boatVelocity.x, 0);
  EXPECT_EQ(saved.distanceTraveled, 0);
}

TEST_F(ProgressStore, ARestoredPlayerRecordIsCheckedAndSaved) {
  SavedPlayerProperties restored;
  restored.totalCoins = 77;
  // The first ship has a number outside the known ones and is dropped. The second is kept, but its
  // fuel is cut from 5000 to 1600.
  restored.owenedBoats = {MyBoat{BoatName(99), 1600, 100, {}}, MyBoat{BoatName::Tanker_Ship_2, 5000, 100, {}}};
  restored.selectedBoat = "Atlantis_Ship";
  // No save call follows, so the file read next shows that restoring a record writes it by itself.
  Status().SetUserSavedProperties(restored);

  const SavedPlayerProperties saved = ReadPlayerFile();
  EXPECT_EQ(saved.totalCoins, 77);
  ASSERT_EQ(saved.owenedBoats.size(), 1u);
  EXPECT_EQ(saved.owenedBoats[0].fuel, 1600);
  // The stored selection names no known ship, so the choice falls on the one ship that is left.
  EXPECT_EQ(saved.selectedBoat, "Tanker_Ship_2");
}

}  // namespace
