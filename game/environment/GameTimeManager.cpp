#include "game/environment/GameTimeManager.h"

#include <cmath>

#include "engine/core/Time.h"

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
  return float(std::fmod(hours + 6.0, 24.0));
}
