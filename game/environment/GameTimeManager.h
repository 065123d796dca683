#pragma once
#include <string>

#include "game/core/TimeSpan.h"
#include "game/core/enums/Metrics.h"

// The voyage's accelerated clock: 32 game seconds pass for every second of play, so a
// game day takes 45 minutes. A new game starts at six in the morning.
class GameTimeManager {
 public:
  static constexpr float scaleforTime = 32.0f;

  TimeSpan initialTime;
  float time = 0;
  float deltaTime = 0;
  bool initialized = false;

  explicit GameTimeManager(TimeSpan _initialTime) : initialTime(_initialTime), initialized(true) {}

  // The speed level does not change the clock: a boost moves the map, not the day.
  void UpdateTimeManager(float speedLevel);
  float GetHourOfDay() const;
  TimeSpan GetGameTime() const;
  // The clock shown to the player, an hour ahead of the hour that lights the world:
  // "HH:mm" in metric units, "h:mm AM" otherwise.
  std::string GetTimeOfTheDay(Metrics metrics) const;
  // 0 while the voyage is paused.
  float GetDeltaTime() const;
  void Disable() { initialized = false; }
  void Enable() { initialized = true; }
};
