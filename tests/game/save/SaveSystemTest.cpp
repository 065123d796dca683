/*
 * Follows a save from record to bytes to disk and back, including what happens to damaged, missing
 * and unwritable files. Saving keeps the previous good file as a backup; loading tries the main
 * file, moves it aside if it is damaged, then tries the backup, and otherwise reports Fresh.
 * SaveFiles gives its tests a new temporary folder and a cleared log, so they don't see each
 * other's files or messages. Expected file contents come from encoding the same record again,
 * which works because encoding is repeatable.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <random>

#include "engine/core/Log.h"
#include "engine/platform/FileSystem.h"
#include "engine/resources/ResourcePath.h"
#include "game/core/save/SaveSystem.h"

namespace {

namespace fs = std::filesystem;
using engine::FileSystem;
using Bytes = SaveSystem::Bytes;

// The coin count marks a record, so a test can tell which save it got back.
SavedPlayerProperties PlayerWithCoins(int coins) {
  SavedPlayerProperties player;
  player.totalCoins = coins;
  return player;
}

Bytes Encoded(const SavedPlayerProperties& player, bool encrypted = true) {
  std::string message;
  std::optional<Bytes> bytes = SaveSystem::Encode(player, encrypted, message);
  EXPECT_TRUE(bytes) << message;
  return bytes.value_or(Bytes{});
}

// Gathers what the load callback receives and what Load returns. The result starts as EmptyData,
// so a callback that never ran is not mistaken for Success or Error.
struct Loaded {
  std::optional<SavedPlayerProperties> data;
  SaveResult result = SaveResult::EmptyData;
  std::string message;
  LoadOutcome outcome;
};

class SaveFiles : public testing::Test {
 protected:
  void SetUp() override {
    std::string folder = (fs::temp_directory_path() / "mn_save_XXXXXX").string();
    // mkdtemp creates the folder and writes its unique name over the X's, so it needs the string's
    // own writable buffer.
    ASSERT_NE(::mkdtemp(folder.data()), nullptr);
    dir = folder;
    path = dir + "/Player";
    // The log is shared by the whole process, and one test counts its warnings.
    engine::Log::Clear();
  }
  void TearDown() override { fs::remove_all(dir); }

  SaveResult Save(const SavedPlayerProperties& player, const std::string& target, std::string* message = nullptr) {
    SaveResult result = SaveResult::EmptyData;
    // The callback has to run before Save returns, since it writes to this function's locals and
    // result is read right after.
    SaveSystem::Save(player, target, [&](SaveResult r, const std::string& m) {
      result = r;
      if (message) *message = m;
    }, true);
    return result;
  }
  SaveResult Save(const SavedPlayerProperties& player) { return Save(player, path); }

  Loaded Load(const std::string& target, bool fromResources = false) {
    Loaded loaded;
    loaded.outcome = SaveSystem::Load<SavedPlayerProperties>(
        target,
        [&](const SavedPlayerProperties* data, SaveResult result, const std::string& message) {
          // The pointer is null when nothing could be loaded. The record is copied while the
          // callback runs, so no test relies on the pointer later.
          if (data) loaded.data = *data;
          loaded.result = result;
          loaded.message = message;
        },
        true, fromResources);
    return loaded;
  }
  Loaded Load() { return Load(path); }

  // A missing file and an empty one both come back as no bytes.
  static Bytes Read(const std::string& file) { return FileSystem::ReadAll(file).value_or(Bytes{}); }
  // ASSERT_TRUE needs a function returning void, and on failure it leaves this helper, not the
  // test that called it.
  static void Write(const std::string& file, const Bytes& bytes) { ASSERT_TRUE(FileSystem::WriteAtomic(file, bytes)); }

  std::string dir;
  std::string path;
};

TEST(SaveCodec, TextIsUtf16ScrambledAndReadsBackIncludingNonAsciiWords) {
  SavedPlayerProperties player;
  player.owenedBoats.push_back({BoatName::Cruise_Ship_6, 800, 50, {}});
  // The ship lies outside the 16-bit range, so it takes two UTF-16 units, and the accented letters
  // take one each.
  player.owenedBoats[0].upgradeVisual.textBody.push_back({TextPosition::Body, "ÇAĞRI 🚢", {1, 0, 0, 1}});
  const Bytes plain = Encoded(player, false);
  ASSERT_GE(plain.size(), 4u);
  EXPECT_EQ(plain[0], '{');
  // In UTF-16 an ASCII character has a zero high byte, and finding it second shows that the low
  // byte comes first.
  EXPECT_EQ(plain[1], 0);  // little-endian, no byte-order mark

  const Bytes scrambled = Encoded(player);
  // Scrambling changes bytes in place and adds none.
  ASSERT_EQ(scrambled.size(), plain.size());
  const uint64_t n = plain.size();
  // Byte i gains (i + A) * i + n - B, wrapped to 8 bits, where n is the length. At i = 0 the
  // product vanishes and n - B is left; at i = 1 it adds 1 + A.
  EXPECT_EQ(scrambled[0], uint8_t(plain[0] + n - SaveSystem::kScrambleB));
  EXPECT_EQ(scrambled[1], uint8_t(plain[1] + (1 + SaveSystem::kScrambleA) * 1 + n - SaveSystem::kScrambleB));

  std::string message;
  EXPECT_EQ(SaveSystem::Decode<SavedPlayerProperties>(scrambled, true, message), player) << message;
}

TEST_F(SaveFiles, SavedRecordLoadsBackAndThePreviousFileBecomesTheBackup) {
  std::string message = "unset";
  EXPECT_EQ(Save(PlayerWithCoins(1), path, &message), SaveResult::Success);
  EXPECT_EQ(message, "");
  // The first save has no earlier file to keep.
  EXPECT_FALSE(fs::exists(SaveSystem::BackupPath(path)));
  EXPECT_EQ(Save(PlayerWithCoins(2)), SaveResult::Success);

  const Loaded loaded = Load();
  EXPECT_EQ(loaded.result, SaveResult::Success);
  EXPECT_EQ(loaded.message, "");
  EXPECT_EQ(loaded.data, PlayerWithCoins(2));
  EXPECT_EQ(loaded.outcome.source, LoadSource::FromMain);
  EXPECT_FALSE(loaded.outcome.repaired);
  // The backup is the first save byte for byte, not a copy of the new one.
  EXPECT_EQ(Read(SaveSystem::BackupPath(path)), Encoded(PlayerWithCoins(1)));
}

TEST_F(SaveFiles, MissingFileIsAnErrorNamingThePath) {
  const Loaded loaded = Load();
  EXPECT_EQ(loaded.result, SaveResult::Error);
  EXPECT_EQ(loaded.message, "File does not exists " + path);
  EXPECT_EQ(loaded.data, std::nullopt);
  EXPECT_EQ(loaded.outcome.source, LoadSource::Fresh);
}

TEST_F(SaveFiles, DamagedFilesAreErrorsAndAreMovedAside) {
  const Bytes good = Encoded(PlayerWithCoins(5));
  Bytes otherConstants = Encoded(PlayerWithCoins(5), false);
  // Uses the same formula as the codec but with 3 and 5 as its constants, so unscrambling leaves
  // wrong text.
  for (size_t i = 0; i < otherConstants.size(); ++i) otherConstants[i] += uint8_t((i + 3) * i + otherConstants.size() - 5);
  // An even length, so the garbage is not turned down merely for ending in half a UTF-16 unit.
  Bytes garbage(4000);
  std::mt19937 random(99);
  for (uint8_t& byte : garbage) byte = uint8_t(random());
  // 0x00, 0xD8 is the unit D800, the first half of a pair, followed by a brace instead of its
  // second half. It is scrambled next so that it comes out intact when decoded.
  Bytes loneSurrogate = {'{', 0, 0x00, 0xD8, '}', 0};
  SaveSystem::Scramble(loneSurrogate);

  // The truncated case cuts at size / 4 * 2, which is always even: 1002 bytes would give 500. The
  // cut therefore falls between whole units and leaves incomplete JSON, unlike the odd length
  // case.
  const std::pair<const char*, Bytes> cases[] = {
      {"empty", {}},
      {"odd length", Bytes(good.begin(), good.end() - 1)},
      {"truncated", Bytes(good.begin(), good.begin() + good.size() / 4 * 2)},
      {"other scramble constants", otherConstants},
      {"random garbage", garbage},
      {"unpaired surrogate", loneSurrogate},
  };
  for (const auto& [name, bytes] : cases) {
    // Written straight to disk and not through Save, so no backup appears and each load must end
    // as Fresh.
    Write(path, bytes);
    const Loaded loaded = Load();
    EXPECT_EQ(loaded.result, SaveResult::Error) << name;
    EXPECT_EQ(loaded.data, std::nullopt) << name;
    EXPECT_EQ(loaded.message.rfind("Deserialization Error: ", 0), 0u) << name << ": " << loaded.message;
    EXPECT_EQ(loaded.outcome.source, LoadSource::Fresh) << name;
    // The damaged bytes are kept unchanged, and each round replaces the copy set aside by the one
    // before.
    EXPECT_EQ(Read(SaveSystem::CorruptPath(path)), bytes) << name;
    EXPECT_TRUE(engine::Log::Contains("Save file " + path + " is damaged", engine::LogLevel::Error)) << name;
  }
}

TEST_F(SaveFiles, DamagedOrMissingFileFallsBackToTheBackup) {
  Save(PlayerWithCoins(1));
  // After this the main file holds 1's successor, 2, and the backup holds 1. Damaging the main
  // file loses 2, so the loads below return 1.
  Save(PlayerWithCoins(2));
  const Bytes damaged = {1, 2, 3};
  Write(path, damaged);
  Loaded loaded = Load();
  // Falling back still counts as Success with no message; the outcome's source is what tells the
  // two apart.
  EXPECT_EQ(loaded.result, SaveResult::Success);
  EXPECT_EQ(loaded.message, "");
  EXPECT_EQ(loaded.data, PlayerWithCoins(1));
  EXPECT_EQ(loaded.outcome.source, LoadSource::FromBackup);
  EXPECT_FALSE(fs::exists(path));
  EXPECT_EQ(Read(SaveSystem::CorruptPath(path)), damaged);

  // Loading from the backup leaves it in place, so a second load finds it again.
  loaded = Load();  // the file itself is gone now
  EXPECT_EQ(loaded.data, PlayerWithCoins(1));
  EXPECT_EQ(loaded.outcome.source, LoadSource::FromBackup);
}

TEST_F(SaveFiles, DamagedFileNeverReplacesAGoodBackup) {
  Save(PlayerWithCoins(1));
  Save(PlayerWithCoins(2));
  Write(path, {1, 2, 3});
  // Save meets the damaged file where it would normally make a backup. It has to set that file
  // aside instead, or the last good record, 1, would be overwritten.
  EXPECT_EQ(Save(PlayerWithCoins(3)), SaveResult::Success);
  EXPECT_EQ(Read(SaveSystem::BackupPath(path)), Encoded(PlayerWithCoins(1)));
  EXPECT_EQ(Read(SaveSystem::CorruptPath(path)), (Bytes{1, 2, 3}));
  EXPECT_EQ(Load().data, PlayerWithCoins(3));
}

TEST_F(SaveFiles, FailedWriteReportsItAndKeepsTheOldFile) {
  Save(PlayerWithCoins(1));
  // The temporary file of the write cannot be created where a folder is in the way.
  fs::create_directories(path + ".tmp/blocked");
  std::string message;
  EXPECT_EQ(Save(PlayerWithCoins(2), path, &message), SaveResult::Error);
  // rfind with position 0 tests for a prefix, so the rest of the message may differ between
  // systems.
  EXPECT_EQ(message.rfind("File Write Error: ", 0), 0u) << message;
  EXPECT_EQ(Load().data, PlayerWithCoins(1));
}

TEST_F(SaveFiles, WritesToImpossiblePathsAreErrors) {
  Write(dir + "/plainFile", {1});
  fs::create_directories(dir + "/folder/inside");
  // Two ways to fail: the first target has a plain file where a folder is needed, the second is
  // itself a folder with something in it.
  for (const std::string& target : {dir + "/plainFile/Player", dir + "/folder"}) {
    std::string message;
    EXPECT_EQ(Save(PlayerWithCoins(2), target, &message), SaveResult::Error) << target;
    EXPECT_EQ(message.rfind("File Write Error: ", 0), 0u) << message;
  }
  // The failed write must not have removed the folder in its way.
  EXPECT_TRUE(fs::is_directory(dir + "/folder/inside"));
}

TEST_F(SaveFiles, NonFiniteValuesStillMakeAValidSave) {
  SavedPlayerProperties player;
  // JSON can't hold NaN or infinity, so Save has to replace these before writing.
  player.boatVelocity = {NAN, 2, INFINITY};
  player.mapTransform.position.y = NAN;
  EXPECT_EQ(Save(player), SaveResult::Success);
  // A single warning lists all replaced members in the record's field order, not in the order they
  // were set above.
  EXPECT_TRUE(engine::Log::Contains("mapTransform.position.y, boatVelocity.x, boatVelocity.z",
                                    engine::LogLevel::Warning));
  EXPECT_EQ(engine::Log::Count(engine::LogLevel::Warning), 1);
  const Loaded loaded = Load();
  ASSERT_TRUE(loaded.data);
  EXPECT_EQ(loaded.data->boatVelocity, engine::Vector3(0, 2, 0));
  // The replacement is the member's fresh value, not simply zero: -128 here, 0 for the velocity.
  EXPECT_EQ(loaded.data->mapTransform.position.y, -128);
}

TEST_F(SaveFiles, LoadRunsTheSaveChecks) {
  SavedPlayerProperties player;
  // DockingMode has three values, 0 to 2, so 9 is invalid. It is written as it is, and the load
  // turns it into None and reports the repair.
  player.dockingMode = static_cast<DockingMode>(9);
  Save(player);
  const Loaded loaded = Load();
  EXPECT_TRUE(loaded.outcome.repaired);
  EXPECT_EQ(loaded.data->dockingMode, DockingMode::None);
}

TEST_F(SaveFiles, ReadsPackagedResources) {
  const std::string root = engine::ResourcePath::Root();
  // The root is global, so the old one is put back before the checks to leave later tests
  // unaffected.
  engine::ResourcePath::SetRoot(dir);
  Write(dir + "/Sample", Encoded(PlayerWithCoins(4)));
  const Loaded found = Load("Sample", true);
  const Loaded missing = Load("Missing", true);
  engine::ResourcePath::SetRoot(root);
  EXPECT_EQ(found.data, PlayerWithCoins(4));
  // The message gives the name as it was asked for, without the root folder.
  EXPECT_EQ(missing.message, "File does not exists Missing");
  EXPECT_EQ(missing.outcome.source, LoadSource::Fresh);
}

}  // namespace
