/*
 * Holds the game's progress in two records, one about the installation and one about the player,
 * behind typed getters and setters. Most setters go through Set, which stores the value and raises
 * saveGameRequested; SaveGameStatus, also called on quit and pause, turns that flag into written
 * files. Getters that return a mutable reference step around this path. LoadGameStatus should run
 * before anything else is used, since it replaces both records.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/core/TimeSpan.h"
#include "game/core/enums/SaveResult.h"
#include "game/core/save/SavedProperties.h"
#include "game/online/Operation.h"

// A ship announced as new in the ship yard.
struct NewBoats {
  // The name alone identifies the ship when notices are checked against the saved list.
  BoatName name;
  BoatCategory category;
  bool seen = false;
};

// The only way to read or change saved progress. Setters change the records in
// memory and mark a save as pending; SaveGameStatus writes both files.
class GameStatusTracker : public engine::Component {
 public:
  AllPorts defaultPort = AllPorts::Bari;
  // Experience points per level, used as the divisor in GetUserXPLevel; 0 switches levels off.
  int xpToLevelUp = 5000;
  BoatCategory boatCategoryMissing = BoatCategory::Tanker;
  bool buyBoatCategoryMissing = false;
  MissionInfo missionCategoryMissing;
  // Taken from MyBoat so that the limits shown to callers and the saved ship's own limits cannot
  // drift apart.
  static constexpr float maxFuel = MyBoat::fullTank;
  static constexpr float maxLife = MyBoat::intactHull;
  // Kept in memory only, not in either record; SaveMission empties it.
  std::vector<MissionInfo> missionInfo;
  Operation saveLoadCloudOperation = Operation::Save;
  // Used for loading and saving both files and shared by all trackers. It has to be set before
  // LoadGameStatus, and files are read with the same setting they were written with only if it
  // stays unchanged.
  static inline bool encrypted = true;
  // These names are joined to the data folder's path. Changing one means existing saves are no
  // longer found under it.
  static constexpr const char* gameFileName = "Game";
  static constexpr const char* playerFileName = "Player";

  // Saving and loading.
  void LoadGameStatus();
  // With forceSave false, this returns at once unless a change is pending; with true, it writes
  // regardless.
  void SaveGameStatus(bool forceSave);
  bool HasSave() const;
  void ClearProgress();
  void ResetTutorial();
  // Changes made through this reference do not mark a save as pending. Follow them with a forced
  // save or a setter call, or they may not reach the file.
  SavedPlayerProperties& GetUserSavedProperties() { return savedPlayerProperties; }
  SavedGameProperties& GetSavedGameProperties() { return savedGameProperties; }
  // Replaces the whole player record, validates it and writes it straight away; the game record's
  // values stay as they are.
  void SetUserSavedProperties(const SavedPlayerProperties& deserializedData);
  // Still true after a save in which either file failed.
  bool saveRequested() const { return saveGameRequested; }

  // Currencies and balance.
  int TotalCoins() const { return savedPlayerProperties.totalCoins; }
  // Takes the new total, not the difference. It also plays a sound and books the change as income
  // or spending, so use it for real transactions.
  void SetTotalCoins(int value);
  int TotalCredits() const { return savedPlayerProperties.totalCredits; }
  void SetTotalCredits(int value);
  int AllTimeCoins() const { return savedPlayerProperties.allTimeCoins; }
  // Independent of SetTotalCoins: the two totals do not update each other, and no sound or balance
  // entry is made here.
  void SetAllTimeCoins(int value) { Set(savedPlayerProperties.allTimeCoins, value); }
  int AllTimeCredits() const { return savedPlayerProperties.allTimeCredits; }
  void SetAllTimeCredits(int value) { Set(savedPlayerProperties.allTimeCredits, value); }
  // Edits through these four references are not marked for saving; the matching setters below do
  // that.
  IncomeOverview& CoinsCurrentBalance() { return savedPlayerProperties.coinsCurrentBalance; }
  IncomeOverview& CreditsCurrentBalance() { return savedPlayerProperties.creditsCurrentBalance; }
  IncomeOverview& CoinsPreviousBalance() { return savedPlayerProperties.coinsPreviousBalance; }
  IncomeOverview& CreditsPreviousBalance() { return savedPlayerProperties.creditsPreviousBalance; }
  void SetCoinsCurrentBalance(const IncomeOverview& v) { Set(savedPlayerProperties.coinsCurrentBalance, v); }
  void SetCreditsCurrentBalance(const IncomeOverview& v) { Set(savedPlayerProperties.creditsCurrentBalance, v); }
  void SetCoinsPreviousBalance(const IncomeOverview& v) { Set(savedPlayerProperties.coinsPreviousBalance, v); }
  void SetCreditsPreviousBalance(const IncomeOverview& v) { Set(savedPlayerProperties.creditsPreviousBalance, v); }

  // Experience and statistics.
  int TotalXP() const { return savedPlayerProperties.totalXp; }
  void SetTotalXP(int value) { Set(savedPlayerProperties.totalXp, value); }
  int MissionXP() const { return savedPlayerProperties.missionXP; }
  void SetMissionXP(int value) { Set(savedPlayerProperties.missionXP, value); }
  int BonusXP() const { return savedPlayerProperties.bonusXP; }
  void SetBonusXP(int value) { Set(savedPlayerProperties.bonusXP, value); }
  int JobsDone() const { return savedPlayerProperties.jobsDone; }
  void SetJobsDone(int value) { Set(savedPlayerProperties.jobsDone, value); }
  float DistanceTraveled() const { return savedPlayerProperties.distanceTraveled; }
  void SetDistanceTraveled(float value) { Set(savedPlayerProperties.distanceTraveled, value); }
  int NumberOfGameEntries() const { return savedGameProperties.numberOfGameEnteries; }
  void SetNumberOfGameEntries(int value) { Set(savedGameProperties.numberOfGameEnteries, value); }
  // Whole levels only: 4999 points give level 0, and 12400 / 5000 gives level 2. The test for 0
  // avoids an integer division by zero.
  int GetUserXPLevel() const { return xpToLevelUp == 0 ? 0 : TotalXP() / xpToLevelUp; }
  TimeSpan GameTime() const { return TimeSpan(savedPlayerProperties.gameTime); }
  // Stores the bare tick count, which GameTime turns back into the same TimeSpan.
  void SetGameTime(TimeSpan value) { Set(savedPlayerProperties.gameTime, value.count()); }
  std::chrono::duration<double> RealGameTime() const {
    // The stored number is in seconds, the default unit of a duration without a period.
    return std::chrono::duration<double>(savedPlayerProperties.realGameTime);
  }
  void SetRealGameTime(std::chrono::duration<double> value) { Set(savedPlayerProperties.realGameTime, value.count()); }

  // Ships.
  BoatName SelectedBoat();
  void SetSelectedBoat(BoatName boat);
  bool IsTitanic() { return SelectedBoat() == BoatName::Cruise_Ship_6; }
  BoatCategory GetBoatCategory();
  // Does not select the ship; SetSelectedBoat is a separate step.
  void BuyBoat(const MyBoat& boat);
  bool OwnedBoat(BoatName boat) const { return FindBoat(boat) != nullptr; }
  int GetMyOwnedBoatNumber() const { return int(savedPlayerProperties.owenedBoats.size()); }
  const UpgradeVisual* GetMyBoatVisualUpgrade(BoatName boat) const;
  void SetMyBoatVisualUpgrade(const UpgradeVisual& upgrade);
  float GetBoatFuel(BoatName boat) const;
  // Works on the selected ship, whereas the getter takes a ship's name. The same holds for life
  // and the visual upgrade, and no range check is made here.
  void SetBoatFuel(float fuel);
  float GetBoatLife(BoatName boat) const;
  void SetBoatLife(float life);

  // New-ship notices.
  bool NewBoatToShow() const;
  // The announced ships, held in memory only. What the player has seen is kept separately in the
  // player record.
  std::vector<NewBoats>& NewBoatsName() { return newBoats; }
  void AddNewBoatWasSeen(BoatName boat);
  bool BoatWasSeen(BoatName boat) const;

  // Voyage checkpoint.
  const SerializableTransform& BoatSerializableTransform() const { return savedPlayerProperties.boatTransform; }
  // The checkpoint is spread over many setters that only mark a save. Set all the values first and
  // save afterwards, so that position, speed and throttle on disk belong to the same moment.
  void SetBoatSerializableTransform(const SerializableTransform& v) { Set(savedPlayerProperties.boatTransform, v); }
  const SerializableTransform& MapSerializableTransform() const { return savedPlayerProperties.mapTransform; }
  void SetMapSerializableTransform(const SerializableTransform& v) { Set(savedPlayerProperties.mapTransform, v); }
  engine::Vector3 BoatVelocity() const { return savedPlayerProperties.boatVelocity; }
  void SetBoatVelocity(engine::Vector3 v) { Set(savedPlayerProperties.boatVelocity, v); }
  float MainAcceleration() const { return savedPlayerProperties.accMainPercent; }
  void SetMainAcceleration(float v) { Set(savedPlayerProperties.accMainPercent, v); }
  float FrontAcceleration() const { return savedPlayerProperties.accFrontPercent; }
  void SetFrontAcceleration(float v) { Set(savedPlayerProperties.accFrontPercent, v); }
  float BackAcceleration() const { return savedPlayerProperties.accBackPercent; }
  void SetBackAcceleration(float v) { Set(savedPlayerProperties.accBackPercent, v); }
  ::DockingMode DockingMode() const { return savedPlayerProperties.dockingMode; }
  void SetDockingMode(::DockingMode v) { Set(savedPlayerProperties.dockingMode, v); }
  float BoatRPM() const { return savedPlayerProperties.RPM; }
  void SetBoatRPM(float v) { Set(savedPlayerProperties.RPM, v); }
  bool BoatLights() const { return savedPlayerProperties.lightsOn; }
  void SetBoatLights(bool v) { Set(savedPlayerProperties.lightsOn, v); }
  bool BoatSpeedBoost() const { return savedPlayerProperties.haveSpeedBoost; }
  void SetBoatSpeedBoost(bool v) { Set(savedPlayerProperties.haveSpeedBoost, v); }
  ::SpeedBoostCategory SpeedBoostCategory() const { return savedPlayerProperties.speedBoostType; }
  void SetSpeedBoostCategory(::SpeedBoostCategory v) { Set(savedPlayerProperties.speedBoostType, v); }

  // Ports and the running mission.
  void SetCurrentPort(const std::string& portName);
  std::string GetCurrentPort() const;
  const std::string& GetDestinationPort() const { return savedPlayerProperties.destinationPort; }
  // There is no separate flag: the destination's name being non-empty is the mission's state, so
  // clearing it ends the mission.
  bool ActiveMission() const { return !savedPlayerProperties.destinationPort.empty(); }
  BoatCategory GetMissionCategory() const { return savedPlayerProperties.missionCategory; }
  int GetCurrentMissionPrize() const { return savedPlayerProperties.prize; }
  // The distance is stored as a whole number, so the float returned has no fraction.
  float GetCurrentMissionDistance() const { return float(savedPlayerProperties.missionDistance); }
  // Does not write the files itself. With hasDestination false it clears the destination but still
  // stores the prize and distance given.
  void SaveMission(bool hasDestination, AllPorts portName, int prize, int missionDistance);

  // One-time items (tutorial steps and the like).
  bool CanShow(ShowOneTime item) const;
  void MarkAsSeen(ShowOneTime item);

  // Named real-time timers.
  void AddTimeToTimeHolder(const std::string& timeName, const std::string& time, const std::string& expireTime);
  void DeleteTimeFromTimeHolder(const std::string& timeName);
  bool CheckIfExistInTimeHolder(const std::string& timeName) const;
  std::string GetValueFromKeyTimeHodler(const std::string& timeName) const;

  // Flags of the game record.
  bool RateSeen() const { return savedGameProperties.rateSeen; }
  void SetRateSeen(bool v) { Set(savedGameProperties.rateSeen, v); }
  bool ShareOnFacebook() const { return savedGameProperties.shareOnFacebook; }
  void SetShareOnFacebook(bool v) { Set(savedGameProperties.shareOnFacebook, v); }
  // Belongs to the game named by PromoGameName; GameManager sets it back to 0 when that name
  // changes.
  int CrossPromo() const { return savedGameProperties.crossPromo; }
  void SetCrossPromo(int v) { Set(savedGameProperties.crossPromo, v); }
  const std::string& PromoGameName() const { return savedGameProperties.promoGameName; }
  void SetPromoGameName(const std::string& v) { Set(savedGameProperties.promoGameName, v); }
  void AddFreeCoinsCategory(FreeCoinsCategory category);
  bool FreeCoinsWasGived(FreeCoinsCategory category) const;

  // Quitting, or the game going to the background (where a phone may end it), writes
  // whatever is still pending.
  void OnApplicationQuit() override { SaveGameStatus(false); }
  void OnApplicationPause(bool paused) override {
    // Coming back from the background also calls this, with paused false, and then needs no save.
    if (paused) SaveGameStatus(false);
  }

 private:
  // V is a type of its own so that a value can convert on assignment. A save is requested even if
  // the value is unchanged. Use it for fields of the two records; for other members the save would
  // have nothing new to write.
  template <class T, class V>
  void Set(T& field, const V& value) {
    field = value;
    saveGameRequested = true;
  }
  // Both references must belong to the same currency, or the income and spending would be booked
  // in the wrong balance.
  void ChangeCurrency(int& stored, IncomeOverview& balance, int value);
  MyBoat* FindBoat(BoatName boat);
  const MyBoat* FindBoat(BoatName boat) const;
  MyBoat* SelectedMyBoat();
  std::string FilePath(const char* name) const;
  // The data pointer is copied from, not kept; null or any result but Success gives a default
  // record.
  void LoadGameComplete(const SavedGameProperties* data, SaveResult result, const std::string& message);
  void LoadPlayerComplete(const SavedPlayerProperties* data, SaveResult result, const std::string& message);
  void SaveComplete(SaveResult result, const std::string& message);

  // Used when no ship is selected, or when the stored name cannot be parsed.
  BoatName defaultBoat = BoatName::Tanker_Ship_0;
  std::vector<NewBoats> newBoats = {{BoatName::Cruise_Ship_8, BoatCategory::Cruise, false}};
  SavedGameProperties savedGameProperties;
  SavedPlayerProperties savedPlayerProperties;
  // Raised by changes and lowered only by SaveGameStatus, once both files have been written.
  bool saveGameRequested = false;
  // Meaningful only inside SaveGameStatus, which clears it, lets the callbacks raise it and then
  // reads it.
  bool saveFailed = false;
};
