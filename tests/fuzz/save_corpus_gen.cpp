// Writes the seed files of save_loader_fuzz: both records, fresh and in play, each
// scrambled and plain. Usage: save_corpus_gen <folder>
#include <cstdio>
#include <string>

#include "engine/platform/FileSystem.h"
#include "game/core/save/SaveSystem.h"

namespace {

// Values away from the fresh ones, so the seeds hold fields that a fresh record may leave out.
SavedGameProperties GameInPlay() {
  SavedGameProperties game;
  game.settings = SettingsProperties{0.8f,
                                     Metrics::Metric,
                                     {2400, 1080},
                                     {QualityLevel::High, QualityLevel::Medium},
                                     SuportedLanguages::FR,
                                     InputOptions::Wheel,
                                     1.5f};
  game.numberOfGameEnteries = 12;
  game.freeCoinsGived = {FreeCoinsCategory::InstallGame, FreeCoinsCategory::LikeFacebook};
  game.promoGameName = "Harbour Pilot";
  return game;
}

// Fills the lists and nested records, which gives the fuzzer's mutations real structure to start
// from.
SavedPlayerProperties PlayerInPlay() {
  SavedPlayerProperties player;
  // The text mixes accented letters and an emoji, so the seed holds UTF-8 sequences of two and of
  // four bytes.
  const UpgradeVisual livery({{0.1f, 0.2f, 0.3f, 1}, {1, 1, 1, 1}},
                             {{TextPosition::Body, "ÇAĞRI 🚢", {255, 255, 255, 255}}}, FlagsEnum::Turkey,
                             {FlagsEnum::Tarvik, FlagsEnum::Turkey});
  // One boat has a full livery and the other an empty one, so both shapes are in the seed.
  player.owenedBoats = {{BoatName::Tanker_Ship_0, 1600, 100, livery},
                        {BoatName::Cruise_Ship_6, 420.5f, 63.25f, {}}};
  // Matches the second owned boat, so the record agrees with itself.
  player.selectedBoat = "Cruise_Ship_6";
  player.currentPort = "Izmir";
  player.destinationPort = "Kavala";
  player.prize = 4200;
  player.missionDistance = 310;
  player.boatVelocity = {1.5f, 0, -3.25f};
  player.dockingMode = DockingMode::Captain;
  player.timeHolder = {{"DailyReward", "638412345678901234", "638412345679901234"}};
  player.showOneTime = {ShowOneTime::TutorialControlSelect, ShowOneTime::TutorialAnchor};
  player.newBoats = {BoatName::Cruise_Ship_8};
  return player;
}

// Writes two files per record, such as game_fresh and game_fresh_plain. The names are for people:
// the fuzzer tries every input as both records and in both forms.
template <class R>
bool WriteSeeds(const std::string& folder, const std::string& name, const R& record) {
  for (const bool encrypted : {true, false}) {
    std::string message;
    const auto bytes = SaveSystem::Encode(record, encrypted, message);
    const std::string path = folder + "/" + name + (encrypted ? "" : "_plain");
    // The test of bytes comes first, so a failed encoding is never dereferenced. Either failure
    // leaves its reason in message.
    if (!bytes || !engine::FileSystem::WriteAtomic(path, *bytes, &message)) {
      std::fprintf(stderr, "%s: %s\n", path.c_str(), message.c_str());
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
    return 2;
  }
  const std::string folder = argv[1];
  // The folder must exist before the first write, and the chain stops at the first failure.
  const bool written = engine::FileSystem::CreateDirectories(folder) &&
                       WriteSeeds(folder, "game_fresh", SavedGameProperties{}) &&
                       WriteSeeds(folder, "game_in_play", GameInPlay()) &&
                       WriteSeeds(folder, "player_fresh", SavedPlayerProperties{}) &&
                       WriteSeeds(folder, "player_in_play", PlayerInPlay());
  return written ? 0 : 1;
}
