#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/platform/WallClock.h"
#include "game/core/TimeSpan.h"

// A named real-time countdown whose start instant is kept in the save, so it runs on
// while the game is closed. Created through TimeManagerWrapper.
class TimeManager : public engine::Component {
 public:
  std::function<void(const std::string&)> OnCompleteMethod;
  engine::WallClock::TimePoint savedTime;
  TimeSpan expireTime{0};
  std::string saveName;

  void Init(const std::string& name, TimeSpan _expireTime, std::function<void(const std::string&)> _onCompleteMethod,
            bool writeInSave);
  void InitWriteInSave();
  void CheckIfTimeExpire();
  bool CheckIfExistInSave() const;
  engine::WallClock::TimePoint LoadTime(const std::string& name);
  void SaveTime(const std::string& name);
  TimeSpan SubstractTime(engine::WallClock::TimePoint oldTime) const;
  // (now - start) - duration: negative while the timer runs.
  TimeSpan GetRemainingTimeSpan() const;
  int64_t GetRemainingHours() const;
  int64_t GetRemainingMinutes() const;
  int64_t GetRemainingSeconds() const;
  // "HH:MM:SS" of the span's hour (whole days not shown), minute and second parts.
  std::string GetRemainingTime() const;
  void TimeExipre();

 private:
  void StartCountdown();
  engine::Routine Countdown();
  engine::RoutineId countdown_ = 0;
};
