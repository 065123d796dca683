/*
 * Covers the local record of achievements and best scores, which is kept in a JSON file. Tests
 * change it through GameServices, call Reload to drop what is in memory, and then ask again, so
 * the answers must come from the file. A file that cannot be used is moved aside and a new record
 * begun.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/missions/NumberText.h"
#include "game/online/GameServicesPopup.h"
#include "support/GameFixture.h"

namespace {

class GameServicesRecord : public GameFixture {
 protected:
  // Parsing without exceptions: a missing or broken file gives a discarded value, which fails the
  // comparison and does not end the test with an exception.
  nlohmann::json File() const { return nlohmann::json::parse(data.Read("GameServices.json"), nullptr, false); }
};

TEST_F(GameServicesRecord, AnUnlockIsRecordedOnceAndSurvivesARestart) {
  GameServices::UnlockAchievement(AchievementNames::Trainee);
  GameServices::UnlockAchievement(AchievementNames::Trainee);
  EXPECT_EQ(File()["achievements"], nlohmann::json::array({"Trainee"}));

  GameServices::Reload();
  EXPECT_TRUE(GameServices::IsUnlocked(AchievementNames::Trainee));
  EXPECT_FALSE(GameServices::IsUnlocked(AchievementNames::FirstMate));
}

TEST_F(GameServicesRecord, EachBoardKeepsItsBestScore) {
  // Lower and equal scores after the best must leave it alone.
  for (int64_t score : {500, 200, 900, 900, 10}) GameServices::SubmitScore(LeaderboardNames::LevelReached, score);
  // Larger than 32 bits can hold, so the score has to stay 64 bits wide in memory and in the file.
  GameServices::SubmitScore(LeaderboardNames::HoursPlayed, 3'600'000'000);

  GameServices::Reload();
  EXPECT_EQ(GameServices::BestScore(LeaderboardNames::LevelReached), 900);
  EXPECT_EQ(GameServices::BestScore(LeaderboardNames::HoursPlayed), 3'600'000'000);
  // A board that never had a score reads as 0.
  EXPECT_EQ(GameServices::BestScore(LeaderboardNames::AllTimeEarnings), 0);
}

TEST_F(GameServicesRecord, ADamagedFileIsMovedAsideAndLogged) {
  // Broken JSON, a wrong outer type, a wrong list type, a score that is text, and a missing part:
  // each makes the whole file count as damaged.
  for (const char* damaged : {"{not json", "[]", R"({"achievements": 5, "bestScores": {}})",
                              R"({"achievements": ["Trainee"], "bestScores": {"LevelReached": "high"}})",
                              R"({"achievements": ["Trainee"]})"}) {
    SCOPED_TRACE(damaged);
    engine::Log::Clear();
    // Reload only forgets; the file is read at the next question. That is why the damaged text can
    // be written after it.
    GameServices::Reload();
    data.Write("GameServices.json", damaged);

    EXPECT_FALSE(GameServices::IsUnlocked(AchievementNames::Trainee));
    EXPECT_TRUE(Logged("GameServices.json is damaged", engine::LogLevel::Error));
    EXPECT_EQ(data.Read("GameServices.json.corrupt"), damaged);
    EXPECT_FALSE(data.Has("GameServices.json"));

    GameServices::UnlockAchievement(AchievementNames::Dedicated);
    // Nothing is carried over from the damaged file, not even the Trainee entry that some of them
    // hold.
    EXPECT_EQ(File()["achievements"], nlohmann::json::array({"Dedicated"}));
  }
}

// The screen shows the day of each unlock and best score; a file from before days were
// kept still reads, with no day.
TEST_F(GameServicesRecord, UnlocksAndBestScoresKeepTheirDay) {
  data.Write("GameServices.json", R"({"achievements": ["Trainee"], "bestScores": {"LevelReached": 5}})");
  GameServices::Reload();
  EXPECT_TRUE(GameServices::IsUnlocked(AchievementNames::Trainee));
  EXPECT_EQ(GameServices::UnlockedOn(AchievementNames::Trainee), "");

  GameServices::UnlockAchievement(AchievementNames::FirstMate);
  AdvanceClock(std::chrono::hours{24});
  // Submitted a day after the unlock: 4 does not beat the stored 5, but 9 does and so sets the
  // day.
  GameServices::SubmitScore(LeaderboardNames::LevelReached, 4);
  GameServices::SubmitScore(LeaderboardNames::LevelReached, 9);
  GameServices::Reload();
  EXPECT_EQ(GameServices::UnlockedOn(AchievementNames::FirstMate), "2024-03-01");
  EXPECT_EQ(GameServices::ScoredOn(LeaderboardNames::LevelReached), "2024-03-02") << "the day of the best";
  // The score is in milliseconds: 3,900,000 is 65 minutes, and the minutes are padded to two
  // digits.
  EXPECT_EQ(GameServicesPopup::ScoreText("HoursPlayed", 3'900'000), "1 h 05 min");
  EXPECT_EQ(GameServicesPopup::ScoreText("AllTimeEarnings", 1234567), NumberText::Grouped(1234567));
}

}  // namespace
