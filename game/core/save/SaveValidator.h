#pragma once
#include "game/core/save/SavedProperties.h"

// Repairs what a loaded record may hold that the game cannot use: unknown enumeration
// values, ships and ports that do not exist, a selected ship that is not owned,
// non-finite numbers, fuel and hull life out of range. Each repair is logged as a
// warning naming the field. Runs after every load, from a file or from the cloud.
class SaveValidator {
 public:
  // True when anything was changed, so the caller saves the repaired record.
  static bool Validate(SavedGameProperties& record);
  static bool Validate(SavedPlayerProperties& record);
};
