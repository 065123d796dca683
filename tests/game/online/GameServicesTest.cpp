#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/GameFixture.h"

namespace {

class GameServicesRecord : public GameFixture {
 protected:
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
  for (int64_t score : {500, 200, 900, 900, 10}) GameServices::SubmitScore(LeaderboardNames::LevelReached, score);
  GameServices::SubmitScore(LeaderboardNames::HoursPlayed, 3'600'000'000);

  GameServices::Reload();
  EXPECT_EQ(GameServices::BestScore(LeaderboardNames::LevelReached), 900);
  EXPECT_EQ(GameServices::BestScore(LeaderboardNames::HoursPlayed), 3'600'000'000);
  EXPECT_EQ(GameServices::BestScore(LeaderboardNames::AllTimeEarnings), 0);
}

TEST_F(GameServicesRecord, ADamagedFileIsMovedAsideAndLogged) {
  for (const char* damaged : {"{not json", "[]", R"({"achievements": 5, "bestScores": {}})",
                              R"({"achievements": ["Trainee"], "bestScores": {"LevelReached": "high"}})",
                              R"({"achievements": ["Trainee"]})"}) {
    SCOPED_TRACE(damaged);
    engine::Log::Clear();
    GameServices::Reload();
    data.Write("GameServices.json", damaged);

    EXPECT_FALSE(GameServices::IsUnlocked(AchievementNames::Trainee));
    EXPECT_TRUE(Logged("GameServices.json is damaged", engine::LogLevel::Error));
    EXPECT_EQ(data.Read("GameServices.json.corrupt"), damaged);
    EXPECT_FALSE(data.Has("GameServices.json"));

    GameServices::UnlockAchievement(AchievementNames::Dedicated);
    EXPECT_EQ(File()["achievements"], nlohmann::json::array({"Dedicated"}));
  }
}

}  // namespace
