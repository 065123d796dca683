/*
 * Turns each event into one line of text and hands it to Record, which logs it and appends it to a
 * journal file. Starting up merely writes a line as well, so later events do not depend on it.
 */
#include "game/online/AnalyticsManager.h"

#include <fstream>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/resources/ComponentRegistry.h"

REGISTER_COMPONENT(AnalyticsManager);

void AnalyticsManager::InitializeSDK() { Record("Analytics started"); }

void AnalyticsManager::NewDesignEvent(const std::string& message) { Record("Design event " + message); }

// std::to_string writes six decimals, so 2.5 is recorded as 2.500000.
void AnalyticsManager::NewDesignEvent(const std::string& message, float value) {
  Record("Design event " + message + " = " + std::to_string(value));
}

void AnalyticsManager::NewProgressionEvent(LevelStatus levelStatus, const std::string& levelName) {
  Record("Progression event " + std::string(EnumName(levelStatus)) + " " + levelName);
}

void AnalyticsManager::Record(const std::string& line) {
  engine::Log::Info("ANALYTICS " + line);
  // A plain journal that is never read back by the game, so appending is enough.
  std::ofstream out(engine::Application::persistentDataPath() + "/analytics.log", std::ios::app);
  // If the file cannot be opened, the event stays in the log alone and the caller is not told.
  if (out) out << line << '\n';
}
