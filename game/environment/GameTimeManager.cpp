/*
 * Accumulates scaled play time on top of a starting offset and turns the sum into an hour for
 * lighting and a text for the player. The stored span counts from the start of the game, so each
 * reader adds its own morning offset.
 */
#include "game/environment/GameTimeManager.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Time.h"
#include "game/voyage/LevelManager.h"

void GameTimeManager::UpdateTimeManager(float) {
  if (!initialized) return;
  deltaTime = engine::Time::deltaTime() * scaleforTime;
  time += deltaTime;
}

TimeSpan GameTimeManager::GetGameTime() const {
  return initialTime + std::chrono::duration_cast<TimeSpan>(std::chrono::duration<double>(time));
}

float GameTimeManager::GetHourOfDay() const {
  double hours = std::chrono::duration<double, std::ratio<3600>>(GetGameTime()).count();
  // Zero elapsed time gives 6.0, and 20 elapsed hours give 26, wrapped to 2.0.
  return float(std::fmod(hours + 6.0, 24.0));
}

std::string GameTimeManager::GetTimeOfTheDay(Metrics metrics) const {
  using namespace std::chrono;
  const int64_t minutes = duration_cast<std::chrono::minutes>(GetGameTime() + hours{7}).count();
  // The second modulo keeps a negative span within 0 to 1439.
  const int64_t ofDay = ((minutes % 1440) + 1440) % 1440;
  const int hour = int(ofDay / 60), minute = int(ofDay % 60);
  char text[16];
  // On the 12-hour clock, hour 0 becomes 12 and hour 13 becomes 1.
  if (metrics == Metrics::Metric)
    std::snprintf(text, sizeof text, "%02d:%02d", hour, minute);
  else
    std::snprintf(text, sizeof text, "%d:%02d %s", (hour + 11) % 12 + 1, minute, hour < 12 ? "AM" : "PM");
  return text;
}

float GameTimeManager::GetDeltaTime() const {
  const LevelManager* level = LevelManager::Instance();
  return level && level->isPaused ? 0 : deltaTime;
}
