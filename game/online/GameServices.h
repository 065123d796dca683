#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "game/online/ServiceNames.h"

// The platform game service (achievements and leaderboards). No such service exists
// on the desktop, so unlocks and best scores are kept, with their days, in
// "GameServices.json" in the data folder, where the game's own screen shows them offline.
class GameServices {
 public:
  static void SignIn();
  static bool signedIn() { return signedIn_; }
  // Repeats are ignored, as the platform does.
  static void UnlockAchievement(AchievementNames achievement);
  // Keeps the best (highest) score of each board.
  static void SubmitScore(LeaderboardNames board, int64_t score);
  // Our own screen of best scores or achievements, over whatever is on screen.
  static void ShowLeaderboards();
  static void ShowAchievements();

  static bool IsUnlocked(AchievementNames achievement);
  static int64_t BestScore(LeaderboardNames board);
  // The day ("2024-03-01") of the unlock or of the best score; empty when none is known.
  static std::string UnlockedOn(AchievementNames achievement);
  static std::string ScoredOn(LeaderboardNames board);
  // Forgets the in-memory copy so the next call reads the file again.
  static void Reload();

  struct Record {
    std::set<std::string> achievements;
    std::map<std::string, int64_t> bestScores;
    std::map<std::string, std::string> unlockedOn, scoredOn;
  };

 private:
  static Record& Data();
  static void Save();

  static inline bool signedIn_ = false;
};
