#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "game/online/ServiceNames.h"

// The platform game service (achievements and leaderboards). No such service exists
// on the desktop, so unlocks and best scores are kept in "GameServices.json" in the
// data folder, where the game's own screens can show them offline.
class GameServices {
 public:
  static void SignIn();
  static bool signedIn() { return signedIn_; }
  // Repeats are ignored, as the platform does.
  static void UnlockAchievement(AchievementNames achievement);
  // Keeps the best (highest) score of each board.
  static void SubmitScore(LeaderboardNames board, int64_t score);
  static void ShowLeaderboards();
  static void ShowAchievements();

  static bool IsUnlocked(AchievementNames achievement);
  static int64_t BestScore(LeaderboardNames board);
  // Forgets the in-memory copy so the next call reads the file again.
  static void Reload();

  struct Record {
    std::set<std::string> achievements;
    std::map<std::string, int64_t> bestScores;
  };

 private:
  static Record& Data();
  static void Save();

  static inline bool signedIn_ = false;
};
