// Save and load of a late-game player record. Targets (median): save <= 5 ms,
// load <= 2 ms. Save includes keeping the backup and the fsynced atomic write;
// load includes the save checks. Encode and decode alone show the part the disk
// does not cost.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>

#include "game/core/save/SaveSystem.h"

namespace {

namespace fs = std::filesystem;

// Every ship owned and painted, plenty of timers, every tutorial seen.
SavedPlayerProperties LateGamePlayer() {
  // The lists that follow an enum grow with it, so a new ship or tutorial makes the record larger
  // and shifts the figures. The casts from int need enumerators that run from 0 without gaps.
  SavedPlayerProperties player;
  player.totalCoins = 1234567;
  player.totalXp = 987654;
  player.distanceTraveled = 123456.78f;
  player.gameTime = 638412345678901234;
  player.realGameTime = 98765.4321;
  for (int ship = 0; ship < EnumCount<BoatName>(); ++ship) {
    // The text has letters outside ASCII, so it takes more bytes than it has characters.
    UpgradeVisual livery({}, {{TextPosition::Body, "ÇAĞRI", {255, 200.5f, 17, 255}}}, FlagsEnum::Greece,
                         {FlagsEnum::Tarvik, FlagsEnum::Greece, FlagsEnum::Spain, FlagsEnum::Japan});
    for (int slot = 0; slot < 5; ++slot) livery.bodyColor.push_back({0.1f * slot, 0.5f, 0.3333f, 1});
    player.owenedBoats.push_back({static_cast<BoatName>(ship), 1234.5f, 87.25f, livery});
  }
  player.selectedBoat = "Cruise_Ship_6";
  player.currentPort = "Bari";
  player.destinationPort = "TelAviv";
  player.boatTransform = SerializableTransform({1234.567f, 0.25f, -9876.5f}, {0, 271.3f, 0}, {1, 1, 1});
  player.boatVelocity = {3.14159f, 0, -2.71828f};
  // The fifty entries differ only in name, Timer0 to Timer49; the two numbers in each are
  // 1,000,000 apart.
  for (int timer = 0; timer < 50; ++timer)
    player.timeHolder.push_back({"Timer" + std::to_string(timer), "638412345678901234", "638412345679901234"});
  for (int item = 0; item < EnumCount<ShowOneTime>(); ++item)
    player.showOneTime.push_back(static_cast<ShowOneTime>(item));
  return player;
}

class TempFolder {
 public:
  TempFolder() {
    std::string folder = (fs::temp_directory_path() / "mn_save_bench_XXXXXX").string();
    // mkdtemp writes the final name over the six X's in the string's own buffer. If it fails,
    // path_ stays empty and the destructor removes nothing.
    if (::mkdtemp(folder.data())) path_ = folder;
  }
  ~TempFolder() {
    if (!path_.empty()) fs::remove_all(path_);
  }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

void SaveOnce(const SavedPlayerProperties& player, const std::string& path, benchmark::State& state) {
  SaveSystem::Save(
      player, path,
      [&](SaveResult result, const std::string& message) {
        // A failed save marks the run as an error, so its time is not reported as a valid result.
        if (result != SaveResult::Success) state.SkipWithError(message.c_str());
      },
      true);
}

void BM_SavePlayer(benchmark::State& state) {
  // The player and the folder are made outside the loop and are not timed.
  const SavedPlayerProperties player = LateGamePlayer();
  const TempFolder folder;
  const std::string path = folder.path() + "/Player";
  SaveOnce(player, path, state);  // in play there is always a previous file to back up
  for (auto _ : state) SaveOnce(player, path, state);
  // Each pass writes the same player to the same path, so the size read once at the end stands for
  // them all.
  state.counters["fileBytes"] = static_cast<double>(fs::file_size(path));
}

void BM_LoadPlayer(benchmark::State& state) {
  const TempFolder folder;
  const std::string path = folder.path() + "/Player";
  SaveOnce(LateGamePlayer(), path, state);
  // The file is written once and then read over and over, so this times a load with the file
  // already in the system's cache, not a first read from a cold disk.
  for (auto _ : state) {
    const LoadOutcome outcome = SaveSystem::Load<SavedPlayerProperties>(
        path,
        [](const SavedPlayerProperties* data, SaveResult, const std::string&) { benchmark::DoNotOptimize(data); },
        true, false);
    // A load that got its data from any other source took a different path, and its time would not
    // be comparable.
    if (outcome.source != LoadSource::FromMain) state.SkipWithError("the file did not load");
  }
}

void BM_EncodePlayer(benchmark::State& state) {
  const SavedPlayerProperties player = LateGamePlayer();
  std::string message;
  for (auto _ : state) benchmark::DoNotOptimize(SaveSystem::Encode(player, true, message));
}

void BM_DecodeAndCheckPlayer(benchmark::State& state) {
  std::string message;
  // Encoded once, outside the loop; value() throws if there was nothing to decode.
  const SaveSystem::Bytes bytes = SaveSystem::Encode(LateGamePlayer(), true, message).value();
  for (auto _ : state) {
    // Decoded afresh on each pass, so Validate gets a newly read record every time.
    std::optional<SavedPlayerProperties> player = SaveSystem::Decode<SavedPlayerProperties>(bytes, true, message);
    benchmark::DoNotOptimize(SaveValidator::Validate(*player));
  }
}

// Only the aggregates of the ten repetitions are printed. The targets apply to the median row, and
// in this unit 5 ms reads as 5000 and 2 ms as 2000.
BENCHMARK(BM_SavePlayer)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(BM_LoadPlayer)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(BM_EncodePlayer)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(BM_DecodeAndCheckPlayer)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
