/*
 * Runs a named countdown against the wall clock. The start instant comes from the save, or is
 * recorded there on first use, and a coroutine then compares the elapsed time with the duration
 * every half second. On expiry it calls the completion callback, removes the save entry and
 * destroys the timer's own object. Remaining time is computed afresh from savedTime and expireTime
 * at each request, so there is no counter to keep in step.
 */
#include "game/core/TimeManager.h"

#include <cstdio>
#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/core/DateTimeText.h"
#include "game/core/GameManager.h"
#include "game/core/GameStatusTracker.h"

REGISTER_COMPONENT(TimeManager);

namespace {

using engine::WallClock;

}  // namespace

void TimeManager::Init(const std::string& name, TimeSpan _expireTime,
                       std::function<void(const std::string&)> _onCompleteMethod, bool writeInSave) {
  saveName = name;
  expireTime = _expireTime;
  OnCompleteMethod = std::move(_onCompleteMethod);
  // Must follow the assignments above: loading uses saveName, and may save expireTime along with a
  // new start. With writeInSave false, no start is loaded and no countdown begins.
  if (writeInSave) InitWriteInSave();
}

void TimeManager::InitWriteInSave() {
  savedTime = LoadTime(saveName);
  StartCountdown();
}

void TimeManager::CheckIfTimeExpire() { StartCountdown(); }

bool TimeManager::CheckIfExistInSave() const { return GameManager::Status()->CheckIfExistInTimeHolder(saveName); }

WallClock::TimePoint TimeManager::LoadTime(const std::string& name) {
  GameStatusTracker* status = GameManager::Status();
  if (!status->CheckIfExistInTimeHolder(name)) {
    SaveTime(name);
    return WallClock::Now();
  }
  if (auto stored = DateTimeText::Parse(status->GetValueFromKeyTimeHodler(name))) return *stored;
  // A damaged entry must neither block the screen that owns the timer nor hand out
  // its reward early: the wait starts again from now.
  engine::Log::Warning("Timer '" + name + "' has a damaged start time in the save; it starts again.");
  status->DeleteTimeFromTimeHolder(name);
  SaveTime(name);
  return WallClock::Now();
}

void TimeManager::SaveTime(const std::string& name) {
  GameStatusTracker* status = GameManager::Status();
  status->AddTimeToTimeHolder(name, DateTimeText::Format(WallClock::Now()), FormatTimeSpan(expireTime));
  status->SaveGameStatus(false);
}

TimeSpan TimeManager::SubstractTime(WallClock::TimePoint oldTime) const {
  // In ticks: the clock's nanoseconds overflow for a saved start a few centuries back.
  using std::chrono::duration_cast;
  return duration_cast<TimeSpan>(WallClock::Now().time_since_epoch()) -
         duration_cast<TimeSpan>(oldTime.time_since_epoch());
}

TimeSpan TimeManager::GetRemainingTimeSpan() const { return SubstractTime(savedTime) - expireTime; }

// This and the next two getters each return the whole span in their unit, not a clock part: with
// 90 minutes left they give 1, 90 and 5400. The absolute value hides the sign, so after expiry the
// numbers grow again.
int64_t TimeManager::GetRemainingHours() const {
  return std::llabs(std::chrono::duration_cast<std::chrono::hours>(GetRemainingTimeSpan()).count());
}
int64_t TimeManager::GetRemainingMinutes() const {
  return std::llabs(std::chrono::duration_cast<std::chrono::minutes>(GetRemainingTimeSpan()).count());
}
int64_t TimeManager::GetRemainingSeconds() const { return std::llabs(TotalSeconds(GetRemainingTimeSpan())); }

std::string TimeManager::GetRemainingTime() const {
  const int64_t seconds = std::llabs(TotalSeconds(GetRemainingTimeSpan()));
  char text[16];
  // A span of 90065 seconds (25 h 1 min 5 s) prints as "01:01:05".
  std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", (long long)(seconds / 3600 % 24),
                (long long)(seconds / 60 % 60), (long long)(seconds % 60));
  return text;
}

void TimeManager::TimeExipre() {
  GameStatusTracker* status = GameManager::Status();
  // With the entry gone from the save, a later timer of this name starts a full wait.
  status->DeleteTimeFromTimeHolder(saveName);
  status->SaveGameStatus(false);
  StopCoroutine(countdown_);
  engine::Destroy(gameObject());
}

void TimeManager::StartCountdown() {
  // Stopping the earlier routine first keeps a repeated call from leaving two countdowns that
  // could both fire the callback.
  StopCoroutine(countdown_);
  countdown_ = StartCoroutine(Countdown());
}

engine::Routine TimeManager::Countdown() {
  while (true) {
    const int64_t elapsed = TotalSeconds(SubstractTime(savedTime));
    const int64_t duration = TotalSeconds(expireTime);
    // The zero check protects the division; a duration below one second truncates to 0 and does
    // not complete. For 3600 seconds the quotient is 0 at 3599 and 1 at 3600.
    if (duration != 0 && elapsed / duration >= 1) {
      // Called before the clean-up, so the save entry and this object still exist while the
      // callback runs.
      if (OnCompleteMethod) OnCompleteMethod(saveName);
      TimeExipre();
      co_return;
    }
    // Wall-clock countdown: real time, whatever the game's time scale.
    co_await engine::WaitForSecondsRealtime{0.5f};
  }
}
