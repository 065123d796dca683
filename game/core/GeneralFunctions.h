#pragma once
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "game/core/enums/BoatCategory.h"
#include "game/core/enums/Metrics.h"

// Unit conversions that follow the player's unit system, and small text helpers.
class GeneralFunctions {
 public:
  static constexpr float mileConverter = 0.621371f;          // km -> mi
  static constexpr float nauticalMileConverter = 0.539957f;  // km -> NM
  static constexpr float footConverter = 3.28084f;           // m -> ft
  static constexpr float usTonConverter = 1.10231f;          // t -> US ton
  static constexpr float cmInchConverter = 0.0393701f;       // mm -> in

  // Distances in km and speeds in km/h, in the chosen units, truncated.
  static int GetDistance(float distance);
  static int GetSpeed(float speed);
  static std::string GetDistanceUnit();
  static std::string GetSpeedUnit();
  static int GetAltitude(float altitude);
  static std::string GetAltitudeUnit();
  static int GetWeight(float weight);
  static std::string GetWeightUnit() { return "T"; }
  static std::string GetCargoUnit(BoatCategory category);

  // The same, for an explicit unit system.
  static int GetDistance(float distance, Metrics metric);
  static int GetAltitude(float altitude, Metrics metric);
  static int GetWeight(float weight, Metrics metric);
  static std::string GetDistanceUnit(Metrics metric);
  static std::string GetSpeedUnit(Metrics metric);

  // "<color=#RRGGBB>text</color>"; alpha is ignored.
  static std::string ColoredText(std::string_view text, const engine::Color& color);
  // A space before every capital from the third letter on: "TelAviv" -> "Tel Aviv".
  static std::string AddSpaceInString(std::string_view word);

 private:
  static Metrics CurrentMetric();
};
