#pragma once
#include <string>

#include "engine/core/Component.h"
#include "game/online/ServiceNames.h"

// Design and progression events. There is no analytics service in this build: every
// event goes to the log and is appended to "analytics.log" in the data folder.
class AnalyticsManager : public engine::Component {
 public:
  static void InitializeSDK();
  void NewDesignEvent(const std::string& message);
  void NewDesignEvent(const std::string& message, float value);
  void NewProgressionEvent(LevelStatus levelStatus, const std::string& levelName);

 private:
  static void Record(const std::string& line);
};
