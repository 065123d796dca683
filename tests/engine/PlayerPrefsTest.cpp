/*
 * Checks that preferences survive being saved to prefs.json and read again, and that missing,
 * mistyped or damaged values give the caller's fallback. Reload replaces what is in memory with
 * what the file holds, so a read after it shows what was really stored.
 */
#include <gtest/gtest.h>

#include "PlatformFixture.h"
#include "engine/platform/FileSystem.h"

using engine::FileSystem;
using engine::PlayerPrefs;

namespace {

using PlayerPrefsTest = PlatformFixture;

TEST_F(PlayerPrefsTest, ValuesSurviveASaveAndReload) {
  PlayerPrefs::SetInt("coins", 250);
  PlayerPrefs::SetFloat("volume", 0.75f);
  PlayerPrefs::SetString("language", "Italiano");
  PlayerPrefs::SetString("gone", "x");
  // Deleted before Save, so the key must not reach the file.
  PlayerPrefs::DeleteKey("gone");
  PlayerPrefs::Save();
  PlayerPrefs::Reload();
  EXPECT_EQ(PlayerPrefs::GetInt("coins"), 250);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("volume"), 0.75f);
  EXPECT_EQ(PlayerPrefs::GetString("language"), "Italiano");
  EXPECT_FALSE(PlayerPrefs::HasKey("gone"));
  EXPECT_FALSE(FileSystem::Exists(data / "prefs.json.tmp"));
}

TEST_F(PlayerPrefsTest, WrongKindOrMissingKeyGivesTheFallback) {
  PlayerPrefs::SetString("coins", "many");
  PlayerPrefs::SetFloat("ratio", 1.5f);
  EXPECT_EQ(PlayerPrefs::GetInt("coins", 7), 7);
  // 1.5 is not cut down to 1: a stored float counts as the wrong kind for GetInt.
  EXPECT_EQ(PlayerPrefs::GetInt("ratio", 7), 7);
  EXPECT_EQ(PlayerPrefs::GetString("missing", "none"), "none");
  PlayerPrefs::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(PlayerPrefs::GetFloat("nan", 3), 0) << "non-finite values are stored as 0";
  // The number is 2^32 + 1, which would become 1 if cut to 32 bits.
  data.Write("prefs.json", R"({"huge": 4294967297})");
  PlayerPrefs::Reload();
  EXPECT_EQ(PlayerPrefs::GetInt("huge", 7), 7) << "an integer too large for int must not wrap";
}

TEST_F(PlayerPrefsTest, DamagedFileGivesDefaultsAndIsMovedAside) {
  // A truncated object, valid JSON that isn't an object, bytes that aren't text, and an empty
  // file.
  for (const char* damage : {"{\"coins\": 25", "[1, 2]", "\xff\xfe garbage", ""}) {
    SCOPED_TRACE(damage);
    engine::Log::Clear();
    // Removes the copy moved aside in the round before, so the check below sees this round's.
    FileSystem::Remove(data / "prefs.json.corrupt");
    data.Write("prefs.json", damage);
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("coins", 5), 5);
    EXPECT_TRUE(engine::Log::Contains("prefs.json is damaged", engine::LogLevel::Error)) << Errors();
    EXPECT_FALSE(FileSystem::Exists(data / "prefs.json"));
    EXPECT_EQ(FileSystem::ReadText(data / "prefs.json.corrupt"), damage);
    PlayerPrefs::SetInt("coins", 6);
    PlayerPrefs::Save();
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 6);
  }
}

}  // namespace
