/*
 * Defines the enums for level progress, achievements and leaderboards, and gives their values text
 * names through EnumTraits.
 */
#pragma once
#include "game/core/enums/EnumNames.h"

// Progress of a level as the analytics service counts it.
enum class LevelStatus : int { Start = 0, Complete = 1, Fail = 2 };

template <>
struct EnumTraits<LevelStatus> {
  // Names stand in the order of the values: Complete is 1 and names[1] is "Complete".
  static constexpr std::string_view names[] = {"Start", "Complete", "Fail"};
};

enum class AchievementNames : int {
  TryingNewThings, ILikeShips, FirstMate, ShipCaptain, PuttingInTheHours, SeniorCaptain, Trainee,
  SecondOfficer, SeniorFirstOfficer, Dedicated, ILiveToSail,
};

template <>
struct EnumTraits<AchievementNames> {
  // Same order as the enum, so a new value needs its name at the same place; FirstMate is 2 and
  // stands third here.
  static constexpr std::string_view names[] = {
      "TryingNewThings", "ILikeShips", "FirstMate", "ShipCaptain", "PuttingInTheHours", "SeniorCaptain",
      "Trainee", "SecondOfficer", "SeniorFirstOfficer", "Dedicated", "ILiveToSail"};
};

enum class LeaderboardNames : int { AllTimeEarnings, OverallDistanceSailed, LevelReached, HoursPlayed };

template <>
struct EnumTraits<LeaderboardNames> {
  static constexpr std::string_view names[] = {"AllTimeEarnings", "OverallDistanceSailed", "LevelReached",
                                               "HoursPlayed"};
};
