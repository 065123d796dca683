/*
 * Numbers the items shown once and names them in the same order.
 */
#pragma once
#include "game/core/enums/EnumNames.h"

// One-time items (mostly tutorial steps) already shown.
enum class ShowOneTime : int {
  TutorialControlSelect = 0,
  TutorialSelectMission = 1,
  TutorialAcceleration = 2,
  CloseButtonSelectmission = 3,
  TutorialRadar = 4,
  TutorialSkipTime = 5,
  TutorialParking = 6,
  TutorialSideEngines = 7,
  TutorialAnchor = 8,
  TutorialBuySpeedboost = 9,
  TutorialUseSpeedboost = 10,
  TutorialLicense = 11,
};

template <>
struct EnumTraits<ShowOneTime> {
  // Twelve names for values 0 to 11. A new item belongs at the end of both lists, since inserting
  // one would shift the number of every later item.
  static constexpr std::string_view names[] = {
    "TutorialControlSelect", "TutorialSelectMission", "TutorialAcceleration",
    "CloseButtonSelectmission", "TutorialRadar", "TutorialSkipTime", "TutorialParking",
    "TutorialSideEngines", "TutorialAnchor", "TutorialBuySpeedboost", "TutorialUseSpeedboost",
    "TutorialLicense",
  };
};
