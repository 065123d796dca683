/*
 * Turns metric quantities into whole numbers and labels for the display, using the player's unit
 * system. Each conversion of a distance, altitude or weight has an overload that takes the unit
 * system and a shorter one that fetches it through CurrentMetric, so both share one formula.
 * Number and unit label come from separate calls, which must use the same system to agree. The
 * text helpers at the end keep no state.
 */
#include "game/core/GeneralFunctions.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "game/core/GameManager.h"
#include "game/core/SettingsManager.h"

Metrics GeneralFunctions::CurrentMetric() {
  GameManager* manager = GameManager::Instance();
  // Without a game manager the result is Knots, so the short overloads still work.
  return manager ? manager->SettingsManager()->Metric() : Metrics::Knots;
}

// Truncates toward zero instead of rounding: 10 km gives 6 in Imperial (6.21) and 5 in Knots
// (5.39).
int GeneralFunctions::GetDistance(float distance, Metrics metric) {
  switch (metric) {
    case Metrics::Metric: return int(std::trunc(distance));
    case Metrics::Imperial: return int(std::trunc(distance * mileConverter));
    case Metrics::Knots: break;
  }
  return int(std::trunc(distance * nauticalMileConverter));
}

int GeneralFunctions::GetDistance(float distance) { return GetDistance(distance, CurrentMetric()); }
// Speed can reuse the distance factors because the hour in km/h is the same in every system.
int GeneralFunctions::GetSpeed(float speed) { return GetDistance(speed, CurrentMetric()); }

std::string GeneralFunctions::GetDistanceUnit(Metrics metric) {
  switch (metric) {
    case Metrics::Metric: return " KM";
    case Metrics::Imperial: return " MI";
    case Metrics::Knots: break;
  }
  return " NM";
}

std::string GeneralFunctions::GetSpeedUnit(Metrics metric) {
  switch (metric) {
    case Metrics::Metric: return "KMH";
    case Metrics::Imperial: return "MPH";
    case Metrics::Knots: break;
  }
  return "KN";
}

std::string GeneralFunctions::GetDistanceUnit() { return GetDistanceUnit(CurrentMetric()); }
std::string GeneralFunctions::GetSpeedUnit() { return GetSpeedUnit(CurrentMetric()); }

int GeneralFunctions::GetAltitude(float altitude, Metrics metric) {
  // Imperial and Knots both show feet: 100 m becomes 328.
  return int(std::trunc(metric == Metrics::Metric ? altitude : altitude * footConverter));
}
int GeneralFunctions::GetAltitude(float altitude) { return GetAltitude(altitude, CurrentMetric()); }
std::string GeneralFunctions::GetAltitudeUnit() { return CurrentMetric() == Metrics::Metric ? " m" : " ft"; }

int GeneralFunctions::GetWeight(float weight, Metrics metric) {
  return int(std::trunc(metric == Metrics::Metric ? weight : weight * usTonConverter));
}
int GeneralFunctions::GetWeight(float weight) { return GetWeight(weight, CurrentMetric()); }

std::string GeneralFunctions::GetCargoUnit(BoatCategory category) {
  switch (category) {
    case BoatCategory::Container: return "TAU";
    case BoatCategory::Cruise: return "PAS";
    case BoatCategory::Tanker: break;
  }
  return "DWT";
}

std::string GeneralFunctions::ColoredText(std::string_view text, const engine::Color& color) {
  // Clamping first keeps each channel within two hex digits; 0.5 gives 127, written 7F.
  auto channel = [](float v) { return unsigned(std::trunc(std::clamp(v, 0.0f, 1.0f) * 255)); };
  char code[8];
  std::snprintf(code, sizeof code, "#%02X%02X%02X", channel(color.r), channel(color.g), channel(color.b));
  return "<color=" + std::string(code) + ">" + std::string(text) + "</color>";
}

std::string GeneralFunctions::AddSpaceInString(std::string_view word) {
  std::string out;
  for (size_t i = 0; i < word.size(); ++i) {
    // Only ASCII capitals count, and neighbouring ones are split too: "ABCD" becomes "AB C D".
    if (i >= 2 && word[i] >= 'A' && word[i] <= 'Z') out += ' ';
    out += word[i];
  }
  return out;
}
