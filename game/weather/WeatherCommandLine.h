#pragma once
#include <optional>

#include "game/core/TimeSpan.h"
#include "game/core/enums/PrecipitationLevel.h"

class WeatherManager;

// What --hour and --weather ask of a voyage or a picture; nothing when not given.
class WeatherCommandLine {
 public:
  static std::optional<float> Hour();
  // The saved game time moved to that hour of day, on the same day.
  static TimeSpan GameTimeAt(float hour, TimeSpan saved);
  // Rain of the asked level already at full strength; clear weather is left as it is.
  static void Apply(WeatherManager& weather);
};
