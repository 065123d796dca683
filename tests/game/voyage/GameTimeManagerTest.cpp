/*
 * Checks the game clock, which starts at 6:00, runs 32 game seconds per real second and wraps at
 * midnight.
 */
#include <gtest/gtest.h>

#include "engine/app/GameLoop.h"
#include "game/environment/GameTimeManager.h"

TEST(GameTimeManager, ANewGameStartsAtSixAndRuns32TimesFaster) {
  GameTimeManager clock(TimeSpan{0});
  EXPECT_FLOAT_EQ(clock.GetHourOfDay(), 6.0f);
  // 0.25 s * 32 = 8 game seconds.
  engine::GameLoop::Frame(0.25f);
  clock.UpdateTimeManager(35);  // the speed level does not change the rate
  EXPECT_FLOAT_EQ(clock.deltaTime, 8);
  EXPECT_EQ(TotalSeconds(clock.GetGameTime()), 8);
}

TEST(GameTimeManager, TheHourWrapsAroundMidnight) {
  // 6 + 19.5 = 25.5, which wraps to 1.5.
  GameTimeManager clock(std::chrono::duration_cast<TimeSpan>(std::chrono::hours{19} + std::chrono::minutes{30}));
  EXPECT_NEAR(clock.GetHourOfDay(), 1.5f, 1e-4);
}
