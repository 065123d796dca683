/*
 * Checks that progress survives damaged save files and failed writes. One group plays and saves,
 * damages the player file on disk and starts again, expecting the backup or else a fresh player.
 * The other blocks writing, expects the old files and the pending flag to stay, then unblocks and
 * saves again. The game and player records are separate files, so damage to one must leave the
 * other as it was.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "support/GameFixture.h"

namespace {

namespace fs = std::filesystem;

// How a save file can be found damaged after a crash or a bad copy.
struct Damage {
  const char* name;
  // Receives the intact bytes and returns the damaged ones; a plain function pointer is enough
  // because the lambdas below capture nothing.
  std::string (*apply)(const std::string& bytes);
};

// Garbage keeps the original length, so a check on size alone would miss it; OddLength keeps all
// the content and adds one byte.
const Damage kDamages[] = {
    {"Truncated", [](const std::string& bytes) { return bytes.substr(0, 7); }},
    {"Garbage", [](const std::string& bytes) { return std::string(bytes.size(), '\x5a'); }},
    {"OddLength", [](const std::string& bytes) { return bytes + '\x01'; }},
    {"Empty", [](const std::string&) { return std::string(); }},
};

class SaveRecovery : public GameFixture {
 protected:
  // A player with 777 coins, saved twice so that the backup holds them as well.
  void PlayWithCoins() {
    Boot();
    Status().GetUserSavedProperties().totalCoins = 777;
    Status().SaveGameStatus(true);
    Status().SaveGameStatus(true);
    Quit();
  }
};

class DamagedPlayerFile : public SaveRecovery, public testing::WithParamInterface<Damage> {
 protected:
  // Damages the file and returns what is now in it.
  std::string DamagePlayer() {
    const std::string damaged = GetParam().apply(data.Read("Player"));
    data.Write("Player", damaged);
    return damaged;
  }
};

TEST_P(DamagedPlayerFile, FallsBackToTheBackupAndIsKeptAside) {
  PlayWithCoins();
  const std::string damaged = DamagePlayer();

  Restart();
  EXPECT_EQ(Status().TotalCoins(), 777);
  EXPECT_TRUE(Logged("Player is damaged", engine::LogLevel::Error));
  // The damaged bytes are kept unchanged under another name, while a valid file takes their place.
  EXPECT_EQ(data.Read("Player.corrupt"), damaged);
  EXPECT_EQ(ReadPlayerFile().totalCoins, 777) << "a valid file is back on disk";
}

TEST_P(DamagedPlayerFile, WithoutABackupGivesAFreshPlayer) {
  PlayWithCoins();
  DamagePlayer();
  // With the backup gone as well, there is nothing left to recover from.
  fs::remove(data / "Player.bak");

  Restart();
  EXPECT_EQ(Status().GetUserSavedProperties(), SavedPlayerProperties());
  EXPECT_TRUE(Logged("Player is damaged", engine::LogLevel::Error));
  EXPECT_TRUE(data.Has("Player.corrupt"));
  EXPECT_EQ(ReadPlayerFile(), SavedPlayerProperties());
  // Two entries are the first boot and the restart, so the count lives on in the game file while
  // the player starts afresh.
  EXPECT_EQ(Status().NumberOfGameEntries(), 2) << "the game record is not touched";
}

// The generator puts the damage's name into the test name, so names must be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(Damages, DamagedPlayerFile, testing::ValuesIn(kDamages),
                         [](const testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

TEST_F(SaveRecovery, TheBackupIsWrittenBackAsSoonAsTheProgressIsLoaded) {
  PlayWithCoins();
  data.Write("Player", "damaged");
  engine::SceneManager::LoadSceneNow("MainScene");
  GameManager* manager = GameManager::Instance();
  ASSERT_NE(manager, nullptr);

  manager->GameStatus()->LoadGameStatus();
  // No save call and no frame comes between loading and this read, so the repaired file is not the
  // work of a later save.
  EXPECT_EQ(ReadPlayerFile().totalCoins, 777);
}

// Both temporary files are folders, so neither file can be replaced.
class FailingSave : public SaveRecovery {
 protected:
  void BlockWrites() {
    // A file cannot be opened for writing where a folder of the same name stands.
    fs::create_directory(data / "Game.tmp");
    fs::create_directory(data / "Player.tmp");
  }
  void UnblockWrites() {
    fs::remove(data / "Game.tmp");
    fs::remove(data / "Player.tmp");
  }
};

TEST_F(FailingSave, KeepsTheOldFilesAndTheChangesPending) {
  Boot();
  // A forced save makes sure that both files exist, so there is something to compare with after
  // the failure.
  Status().SaveGameStatus(true);
  const std::string oldGame = data.Read("Game"), oldPlayer = data.Read("Player");
  BlockWrites();

  Status().SetTotalXP(900);
  Status().SaveGameStatus(false);
  EXPECT_TRUE(Status().saveRequested());
  EXPECT_TRUE(Logged("File Write Error", engine::LogLevel::Error));
  EXPECT_EQ(data.Read("Game"), oldGame);
  EXPECT_EQ(data.Read("Player"), oldPlayer);

  UnblockWrites();
  // An unforced save writes only what is pending, so the 900 reaches the disk only because the
  // failed attempt kept the flag set.
  Status().SaveGameStatus(false);
  EXPECT_FALSE(Status().saveRequested());
  EXPECT_EQ(ReadPlayerFile().totalXp, 900);
}

TEST_F(FailingSave, OneFileFailingKeepsTheSavePending) {
  Boot();
  // Only the player's file is blocked here; one failure out of two is enough to keep the flag set.
  fs::create_directory(data / "Player.tmp");
  Status().SaveGameStatus(true);
  EXPECT_TRUE(Status().saveRequested());
}

TEST_F(FailingSave, ADataFolderThatIsAFileFailsUntilItIsFixed) {
  Boot();
  // No folder can be created below a regular file, so every write to this path fails.
  const std::string blocked = data.Write("blocker", "a file, not a folder") + "/data";
  engine::Application::SetPersistentDataPath(blocked);
  Status().SetJobsDone(3);
  Status().SaveGameStatus(false);
  EXPECT_TRUE(Status().saveRequested());

  // With a usable folder again, the same pending change is saved without being set a second time.
  engine::Application::SetPersistentDataPath(data.path());
  Status().SaveGameStatus(false);
  EXPECT_FALSE(Status().saveRequested());
  EXPECT_EQ(ReadPlayerFile().jobsDone, 3);
}

}  // namespace
