#pragma once
#include <optional>
#include <string>

#include "game/core/save/SavedProperties.h"

// The "GameSave" value kept in the cloud: Base64 of the player record's scrambled
// UTF-16 LE bytes, the same bytes as the "Player" file. Reading refuses, with the
// reason in `message`, a value that does not decode or that the save validator would
// have to repair: a restore replaces the local progress, so it must be whole.
class CloudRecord {
 public:
  static std::optional<std::string> Encode(const SavedPlayerProperties& record, std::string& message);
  static std::optional<SavedPlayerProperties> Decode(const std::string& value, std::string& message);
};
