/*
 * Checks the named countdown timers that the game's TimeManagerWrapper creates and, when asked,
 * stores in the player's save. A timer compares the wall clock with its start, so AdvanceClock
 * makes time pass and Frames then gives a running timer the chance to notice. Completion shows up
 * as the timer's name in a list that the fixture's callback fills. Restarting the game in between
 * tests what a timer recovers from the save alone.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/core/DateTimeText.h"
#include "game/core/TimeManager.h"
#include "game/core/TimeManagerWrapper.h"
#include "support/GameFixture.h"

namespace {

using namespace std::chrono_literals;

constexpr const char* kCoins = "RewardedVideo_Time_Coins";

class Timers : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    Boot();
  }
  // With writeInSave true the timer starts running and is stored at once; with false it stays
  // idle. The callback captures the fixture, so each completion adds one name to the list.
  TimeManager* Create(TimeSpan duration, bool writeInSave, const char* name = kCoins) {
    return GameManager::Instance()->TimeManagerWrapper()->CreateNewTimeManager(
        name, duration, [this](const std::string& timer) { completed.push_back(timer); }, writeInSave);
  }
  // What a screen does when it opens again: an idle timer, resumed if it was saved.
  TimeManager* Resume(TimeSpan duration) {
    // Created idle so that the stored start is not replaced by a new one; InitWriteInSave then
    // picks up the saved entry.
    TimeManager* timer = Create(duration, false);
    EXPECT_TRUE(timer->CheckIfExistInSave());
    timer->InitWriteInSave();
    return timer;
  }
  static bool TimerObjectExists(const char* name = kCoins) {
    return engine::GameObject::FindIncludingInactive(name) != nullptr;
  }
  // The next run of the game, with a stored timer entry whose start is given as text.
  void RestartWithStoredStart(const std::string& startText) {
    // The entry must be written to the file before the restart, because the next run reads it from
    // there.
    Status().AddTimeToTimeHolder(kCoins, startText, "00:05:00");
    Status().SaveGameStatus(true);
    Restart();
  }

  std::vector<std::string> completed;
};

TEST_F(Timers, ARunningTimerIsStoredAtOnce) {
  Create(5min, true);
  const std::vector<TimeHolder> stored = ReadPlayerFile().timeHolder;
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0].timeName, kCoins);
  // The stored text is compared as a parsed instant, so this test does not fix its exact format.
  EXPECT_EQ(DateTimeText::Parse(stored[0].time), StartInstant());
  EXPECT_EQ(stored[0].expireTime, "00:05:00");
}

TEST_F(Timers, ATimerThatRanOutWhileTheGameWasClosedCompletesAtTheFirstCheck) {
  Create(5min, true);
  Restart();
  // Ten minutes exceed the five of the timer. No frame runs before the checks below, so resuming
  // alone must complete it.
  AdvanceClock(10min);

  Resume(5min);
  EXPECT_EQ(completed, std::vector<std::string>{kCoins});
  EXPECT_FALSE(Status().CheckIfExistInTimeHolder(kCoins));
  EXPECT_TRUE(ReadPlayerFile().timeHolder.empty()) << "the removal is saved";
  Frames(60);
  EXPECT_FALSE(TimerObjectExists());
  EXPECT_EQ(completed.size(), 1u) << "the callback runs once";
}

TEST_F(Timers, ARunningTimerCompletesOnceItsTimeHasPassedEvenAfterASceneChange) {
  Create(5min, true);
  engine::SceneManager::LoadSceneNow("Harbor");
  // At 4:59 the timer is one second short and must keep waiting; the next second brings it to
  // 5:00, which already counts as run out.
  AdvanceClock(4min + 59s);
  Frames(60);
  EXPECT_TRUE(completed.empty());

  AdvanceClock(1s);
  Frames(60);
  EXPECT_EQ(completed, std::vector<std::string>{kCoins});
  EXPECT_FALSE(TimerObjectExists());
}

TEST_F(Timers, CreatingATimerThatExistsReturnsItUnchanged) {
  TimeManager* first = Create(5min, true);
  std::vector<std::string> other;
  // Asks for the same name with another duration and callback. Both are ignored: the timer keeps
  // its five minutes and reports to the first callback only.
  TimeManager* again = GameManager::Instance()->TimeManagerWrapper()->CreateNewTimeManager(
      kCoins, 6h, [&](const std::string& timer) { other.push_back(timer); }, true);

  EXPECT_EQ(again, first);
  EXPECT_EQ(again->expireTime, TimeSpan(5min));
  AdvanceClock(5min);
  Frames(60);
  EXPECT_EQ(completed.size(), 1u);
  EXPECT_TRUE(other.empty());
  EXPECT_EQ(Status().GetUserSavedProperties().timeHolder.size(), 0u);
}

TEST_F(Timers, RemainingTimeShowsHoursMinutesAndSeconds) {
  TimeManager* timer = Create(6h, true, "RewardedVideo_Time");
  // Leaves 1:02:03 of the six hours. The minute and second getters give totals, not clock digits:
  // 62 whole minutes, or 3600 + 120 + 3 = 3723 seconds.
  AdvanceClock(6h - (1h + 2min + 3s));
  EXPECT_EQ(timer->GetRemainingTime(), "01:02:03");
  EXPECT_EQ(timer->GetRemainingHours(), 1);
  EXPECT_EQ(timer->GetRemainingMinutes(), 62);
  EXPECT_EQ(timer->GetRemainingSeconds(), 3723);
  // The span is negative while time remains and is zero at the moment of expiry.
  EXPECT_EQ(timer->GetRemainingTimeSpan(), -TimeSpan(1h + 2min + 3s));
}

TEST_F(Timers, AnOverrunPastADayShowsTheHourOfTheDayPositive) {
  TimeManager* timer = Create(1min, false);
  // Started 25:01:04 ago with one minute to run, the timer is over by 25:00:04. The text drops the
  // full day and the sign, which leaves 01:00:04.
  timer->savedTime = engine::WallClock::Now() - (25h + 1min + 4s);
  EXPECT_EQ(timer->GetRemainingTime(), "01:00:04");
}

TEST_F(Timers, AnIdleTimerStoresNothingAndNeverCompletes) {
  // Saving first clears any pending request, so a request seen below could only come from creating
  // the timer.
  Status().SaveGameStatus(true);
  Create(5min, false);
  EXPECT_FALSE(Status().CheckIfExistInTimeHolder(kCoins));
  EXPECT_FALSE(Status().saveRequested());

  AdvanceClock(24h);
  Frames(60);
  EXPECT_TRUE(completed.empty());
  EXPECT_TRUE(TimerObjectExists());
}

TEST_F(Timers, AClockSetBackDelaysCompletion) {
  Create(5min, true);
  // The start now lies an hour in the future. Moving on by 1:05 gives a net five minutes since the
  // start, and the timer completes.
  AdvanceClock(-1h);
  Frames(60);
  EXPECT_TRUE(completed.empty());
  AdvanceClock(1h + 5min);
  Frames(60);
  EXPECT_EQ(completed.size(), 1u);
}

TEST_F(Timers, AStoredStartFromLongAgoCompletes) {
  // A start centuries back is still readable text, so it counts as long expired and not as damage.
  RestartWithStoredStart(DateTimeText::Format(std::chrono::sys_days{std::chrono::year{1680} / 1 / 1}));
  Resume(5min);
  EXPECT_EQ(completed.size(), 1u);
  EXPECT_FALSE(Logged("damaged", engine::LogLevel::Warning));
}

// A damaged save must not hand out the reward early: the wait starts again in full.
TEST_F(Timers, ADamagedStoredStartStartsTheWaitAgain) {
  // Text that only begins with digits, and plain integers down to the smallest 64-bit one, must be
  // refused just like words.
  for (const char* damaged : {"garbage", "", "12abc", "0", "-9223372036854775808"}) {
    SCOPED_TRACE(damaged);
    completed.clear();
    RestartWithStoredStart(damaged);

    Resume(5min);
    EXPECT_TRUE(completed.empty());
    EXPECT_TRUE(Logged("damaged start time", engine::LogLevel::Warning));
    ASSERT_TRUE(Status().CheckIfExistInTimeHolder(kCoins));
    EXPECT_TRUE(DateTimeText::Parse(Status().GetValueFromKeyTimeHodler(kCoins))) << "stored again, readable";
    // Removes the entry so that the next round begins without it.
    Status().DeleteTimeFromTimeHolder(kCoins);
  }
}

}  // namespace
