/*
 * Turns the command line's hour and weather into a game time and a rain already falling. Without
 * the option, Hour returns nothing and Apply changes nothing.
 */
#include "game/weather/WeatherCommandLine.h"

#include <cmath>

#include "engine/app/CommandLine.h"
#include "game/weather/WeatherManager.h"

namespace {
// The hour of day runs six hours ahead of the game time.
constexpr double kDayStart = 6;
}  // namespace

std::optional<float> WeatherCommandLine::Hour() {
  const engine::CommandLine* options = engine::CommandLine::started;
  if (!options || options->hour < 0) return std::nullopt;
  return options->hour;
}

// The day is counted on the shifted clock: a saved 20 h is 2 o'clock of day 1, so hour 8 gives 24
// + 8 - 6 = 26 h.
TimeSpan WeatherCommandLine::GameTimeAt(float hour, TimeSpan saved) {
  using Hours = std::chrono::duration<double, std::ratio<3600>>;
  const double total = Hours(saved).count();
  const double day = std::floor((total + kDayStart) / 24);
  return std::chrono::duration_cast<TimeSpan>(Hours(day * 24 + double(hour) - kDayStart));
}

void WeatherCommandLine::Apply(WeatherManager& weather) {
  const engine::CommandLine* options = engine::CommandLine::started;
  if (!options || options->weather.empty() || options->weather == "clear") return;
  const PrecipitationLevel level = options->weather == "light"    ? PrecipitationLevel::Light
                                   : options->weather == "medium" ? PrecipitationLevel::Medium
                                                                  : PrecipitationLevel::Heavy;
  // The level comes first because it sets the maxima that RainAtFullStrength takes as its targets.
  weather.SetPrecipitationLevel(level);
  weather.IsRaining(true);
  weather.RainAtFullStrength();
}
