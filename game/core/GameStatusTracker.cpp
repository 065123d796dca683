/*
 * Loads, changes and writes the two save records. LoadGameStatus fills them through the completion
 * callbacks, the methods below edit them in memory, and SaveGameStatus writes both as soon as a
 * save is pending or forced. Ship, port and one-time values are looked up in the player record,
 * while free-coin flags are kept in the game record. A few methods reach out through GameManager
 * for sounds and for buying the default ship, so those parts depend on the running instance.
 */
#include "game/core/GameStatusTracker.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "game/audio/SoundLoaderManager.h"
#include "game/core/GameManager.h"
#include "game/core/save/SaveSystem.h"
#include "game/harbor/BuyBoatManager.h"
#include "game/ship/BoatCharacteristicList.h"

REGISTER_COMPONENT(GameStatusTracker);

namespace {

template <class T>
bool Contains(const std::vector<T>& list, const T& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// Without a game manager the sound is skipped, so the currency setters still work.
void PlaySound(SoundNames sound) {
  if (GameManager* manager = GameManager::Instance()) manager->SoundLoader()->AddFxSound(sound, false);
}

}  // namespace

// ---- saving and loading ---------------------------------------------------------------

std::string GameStatusTracker::FilePath(const char* name) const {
  return engine::Application::persistentDataPath() + "/" + name;
}

// Replaces both records, so changes made in memory before this call are lost. The two files load
// independently: a failure in one leaves the other's data in use.
void GameStatusTracker::LoadGameStatus() {
  const LoadOutcome game = SaveSystem::Load<SavedGameProperties>(
      FilePath(gameFileName),
      [this](const SavedGameProperties* data, SaveResult result, const std::string& message) {
        LoadGameComplete(data, result, message);
      },
      encrypted, false);
  const LoadOutcome player = SaveSystem::Load<SavedPlayerProperties>(
      FilePath(playerFileName),
      [this](const SavedPlayerProperties* data, SaveResult result, const std::string& message) {
        LoadPlayerComplete(data, result, message);
      },
      encrypted, false);
  // A file that had to be repaired, or replaced by its backup, is written again at
  // once so a valid pair is on disk even if this run ends abruptly.
  auto rewrite = [](const LoadOutcome& outcome) {
    return outcome.repaired || outcome.source == LoadSource::FromBackup;
  };
  // Forced, because loading does not mark a save as pending and an unforced call would return at
  // once.
  if (rewrite(game) || rewrite(player)) SaveGameStatus(true);
}

void GameStatusTracker::LoadGameComplete(const SavedGameProperties* data, SaveResult result, const std::string&) {
  // A failed load gives a fresh record, never a mix of old and new values.
  savedGameProperties = result == SaveResult::Success && data ? *data : SavedGameProperties();
}

void GameStatusTracker::LoadPlayerComplete(const SavedPlayerProperties* data, SaveResult result,
                                           const std::string&) {
  savedPlayerProperties = result == SaveResult::Success && data ? *data : SavedPlayerProperties();
}

void GameStatusTracker::SaveGameStatus(bool forceSave) {
  if (!forceSave && !saveGameRequested) return;
  // Both files must be written for the changes to count as saved; if either fails
  // the save stays pending and the next one tries again.
  saveFailed = false;
  // Shared by both saves. SaveComplete only ever sets saveFailed, so a success of the second file
  // cannot hide a failure of the first.
  auto done = [this](SaveResult result, const std::string& message) { SaveComplete(result, message); };
  SaveSystem::Save(savedGameProperties, FilePath(gameFileName), done, encrypted);
  SaveSystem::Save(savedPlayerProperties, FilePath(playerFileName), done, encrypted);
  // Relies on both callbacks having run by now. If "Game" is written and "Player" fails, the flag
  // stays true and the next unforced save writes both again.
  saveGameRequested = saveFailed;
}

void GameStatusTracker::SaveComplete(SaveResult result, const std::string& message) {
  if (result == SaveResult::Success) return;
  engine::Log::Error(message);
  saveFailed = true;
}

// Progress counts as a save once the TutorialAnchor item has been seen, not when a file exists;
// ResetTutorial therefore makes this false again.
bool GameStatusTracker::HasSave() const { return !CanShow(ShowOneTime::TutorialAnchor); }

// Only the player record is reset. The game record, with its entry count, rating flag and
// free-coin flags, is kept. The save is forced because assigning the record does not set the
// pending flag.
void GameStatusTracker::ClearProgress() {
  savedPlayerProperties = SavedPlayerProperties();
  SaveGameStatus(true);
}

// Forgets every one-time item. No save is marked as pending, so the change reaches the file with a
// later save.
void GameStatusTracker::ResetTutorial() { savedPlayerProperties.showOneTime.clear(); }

void GameStatusTracker::SetUserSavedProperties(const SavedPlayerProperties& deserializedData) {
  savedPlayerProperties = deserializedData;
  // A restored record gets the same checks as one read from a file.
  SaveValidator::Validate(savedPlayerProperties);
  // The record was assigned directly, without Set, so the flag must be raised by hand for the
  // unforced save to write.
  saveGameRequested = true;
  SaveGameStatus(false);
}

// ---- currencies ---------------------------------------------------------------------------

void GameStatusTracker::ChangeCurrency(int& stored, IncomeOverview& balance, int value) {
  // The difference must be booked before Set overwrites the old amount. Going from 500 to 350 adds
  // 150 to spending; going from 350 to 600 adds 250 to income. The reference points into the
  // player record, so Set changes the saved total itself.
  if (value < stored) {
    PlaySound(SoundNames::PayButton);
    balance.spending += stored - value;
  } else {
    PlaySound(SoundNames::ReceiveMoney);
    balance.income += value - stored;
  }
  Set(stored, value);
}

void GameStatusTracker::SetTotalCoins(int value) {
  ChangeCurrency(savedPlayerProperties.totalCoins, savedPlayerProperties.coinsCurrentBalance, value);
}

void GameStatusTracker::SetTotalCredits(int value) {
  ChangeCurrency(savedPlayerProperties.totalCredits, savedPlayerProperties.creditsCurrentBalance, value);
}

// ---- ships ----------------------------------------------------------------------------------

BoatName GameStatusTracker::SelectedBoat() {
  // An empty name means no ship has been chosen yet. This getter then starts the purchase of the
  // default ship, so it is not a plain read and needs a running GameManager in that case.
  if (savedPlayerProperties.selectedBoat.empty()) {
    GameManager::Instance()->BuyBoatManager()->BuyBoat(defaultBoat, nullptr);
    return defaultBoat;
  }
  // The loader has checked the name; fall back to the default ship all the same.
  return ParseEnum<BoatName>(savedPlayerProperties.selectedBoat, true).value_or(defaultBoat);
}

void GameStatusTracker::SetSelectedBoat(BoatName boat) {
  Set(savedPlayerProperties.selectedBoat, std::string(EnumName(boat)));
}

BoatCategory GameStatusTracker::GetBoatCategory() {
  return BoatCharacteristicList::Get(SelectedBoat()).boatCategory;
}

// Records ownership only: no price is taken and duplicates are not looked for. Adding to the
// vector can move its elements, so pointers obtained from FindBoat must not be used after this
// call.
void GameStatusTracker::BuyBoat(const MyBoat& boat) {
  savedPlayerProperties.owenedBoats.push_back(boat);
  saveGameRequested = true;
}

// Returns the first entry with that name, or null when the ship is not owned. The pointer goes
// into the saved vector.
const MyBoat* GameStatusTracker::FindBoat(BoatName boat) const {
  for (const MyBoat& owned : savedPlayerProperties.owenedBoats)
    if (owned.name == boat) return &owned;
  return nullptr;
}

MyBoat* GameStatusTracker::FindBoat(BoatName boat) {
  // Reuses the const search. Dropping const is legal because this overload runs on a non-const
  // tracker.
  return const_cast<MyBoat*>(static_cast<const GameStatusTracker*>(this)->FindBoat(boat));
}

// Null when the selected ship has no entry among the owned ones; the setters below then change
// nothing and leave only the warning.
MyBoat* GameStatusTracker::SelectedMyBoat() {
  MyBoat* boat = FindBoat(SelectedBoat());
  if (!boat) engine::Log::Warning("The selected ship is not among the owned ships.");
  return boat;
}

const UpgradeVisual* GameStatusTracker::GetMyBoatVisualUpgrade(BoatName boat) const {
  const MyBoat* owned = FindBoat(boat);
  return owned ? &owned->upgradeVisual : nullptr;
}

void GameStatusTracker::SetMyBoatVisualUpgrade(const UpgradeVisual& upgrade) {
  if (MyBoat* boat = SelectedMyBoat()) Set(boat->upgradeVisual, upgrade);
}

float GameStatusTracker::GetBoatFuel(BoatName boat) const {
  const MyBoat* owned = FindBoat(boat);
  // A ship that is not owned reads as 0, just like an empty tank; use OwnedBoat to tell them
  // apart.
  return owned ? owned->fuel : 0;
}

void GameStatusTracker::SetBoatFuel(float fuel) {
  if (MyBoat* boat = SelectedMyBoat()) Set(boat->fuel, fuel);
}

float GameStatusTracker::GetBoatLife(BoatName boat) const {
  const MyBoat* owned = FindBoat(boat);
  // Life is stored in the field "damage", so a higher number means a healthier hull, with maxLife
  // for an intact one.
  return owned ? owned->damage : 0;
}

void GameStatusTracker::SetBoatLife(float life) {
  if (MyBoat* boat = SelectedMyBoat()) Set(boat->damage, life);
}

// ---- new-ship notices -------------------------------------------------------------------

bool GameStatusTracker::NewBoatToShow() const {
  // Compares the announced list with the saved list of seen names; the "seen" member of NewBoats
  // plays no part. With Cruise_Ship_8 announced, this stays true until AddNewBoatWasSeen has
  // stored that name.
  return std::any_of(newBoats.begin(), newBoats.end(),
                     [&](const NewBoats& b) { return !Contains(savedPlayerProperties.newBoats, b.name); });
}

void GameStatusTracker::AddNewBoatWasSeen(BoatName boat) {
  savedPlayerProperties.newBoats.push_back(boat);
  saveGameRequested = true;
}

bool GameStatusTracker::BoatWasSeen(BoatName boat) const { return Contains(savedPlayerProperties.newBoats, boat); }

// ---- ports and the mission -------------------------------------------------------------

void GameStatusTracker::SetCurrentPort(const std::string& portName) {
  // Only known port names get into the record, so GetCurrentPort can be used in the message as a
  // valid fallback.
  const auto port = ParseEnum<AllPorts>(portName);
  if (!port) {
    engine::Log::Error("'" + portName + "' is not a port; the current port stays " + GetCurrentPort() + ".");
    return;
  }
  Set(savedPlayerProperties.currentPort, std::string(EnumName(*port)));
  // Set has just marked a save as pending, so this writes both files at once, together with other
  // pending changes.
  SaveGameStatus(false);
}

std::string GameStatusTracker::GetCurrentPort() const {
  return savedPlayerProperties.currentPort.empty() ? std::string(EnumName(defaultPort))
                                                   : savedPlayerProperties.currentPort;
}

void GameStatusTracker::SaveMission(bool hasDestination, AllPorts portName, int prize, int missionDistance) {
  missionInfo.clear();
  // An empty destination is what ActiveMission reads as "no mission"; portName is ignored in that
  // case.
  Set(savedPlayerProperties.destinationPort, hasDestination ? std::string(EnumName(portName)) : std::string());
  Set(savedPlayerProperties.prize, prize);
  Set(savedPlayerProperties.missionDistance, missionDistance);
  // The category is that of the ship selected now, so it stays with the mission if another ship is
  // selected later.
  Set(savedPlayerProperties.missionCategory, GetBoatCategory());
}

// ---- one-time items ---------------------------------------------------------------------

bool GameStatusTracker::CanShow(ShowOneTime item) const { return !Contains(savedPlayerProperties.showOneTime, item); }

void GameStatusTracker::MarkAsSeen(ShowOneTime item) {
  // Reaches the file with the next save made for another reason.
  if (CanShow(item)) savedPlayerProperties.showOneTime.push_back(item);
}

// ---- timers -------------------------------------------------------------------------------

void GameStatusTracker::AddTimeToTimeHolder(const std::string& timeName, const std::string& time,
                                            const std::string& expireTime) {
  // The same name can be added twice. Lookup and deletion both take the first match, so the older
  // entry is found first.
  savedPlayerProperties.timeHolder.push_back({timeName, time, expireTime});
  saveGameRequested = true;
}

void GameStatusTracker::DeleteTimeFromTimeHolder(const std::string& timeName) {
  auto& holder = savedPlayerProperties.timeHolder;
  auto it = std::find_if(holder.begin(), holder.end(), [&](const TimeHolder& t) { return t.timeName == timeName; });
  // An unknown name changes nothing and does not ask for a save.
  if (it == holder.end()) return;
  holder.erase(it);
  saveGameRequested = true;
}

bool GameStatusTracker::CheckIfExistInTimeHolder(const std::string& timeName) const {
  const auto& holder = savedPlayerProperties.timeHolder;
  return std::any_of(holder.begin(), holder.end(), [&](const TimeHolder& t) { return t.timeName == timeName; });
}

// Returns the "time" text, not the expiry time. Empty text can also mean that no such timer
// exists; CheckIfExistInTimeHolder tells the two apart.
std::string GameStatusTracker::GetValueFromKeyTimeHodler(const std::string& timeName) const {
  for (const TimeHolder& t : savedPlayerProperties.timeHolder)
    if (t.timeName == timeName) return t.time;
  return {};
}

// ---- game record flags -------------------------------------------------------------------

void GameStatusTracker::AddFreeCoinsCategory(FreeCoinsCategory category) {
  // Keeps each category in the list once and avoids a needless save for a repeat.
  if (FreeCoinsWasGived(category)) return;
  savedGameProperties.freeCoinsGived.push_back(category);
  saveGameRequested = true;
}

bool GameStatusTracker::FreeCoinsWasGived(FreeCoinsCategory category) const {
  return Contains(savedGameProperties.freeCoinsGived, category);
}
