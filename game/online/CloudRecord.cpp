/*
 * Chains SaveSystem's encoding with Base64 to turn a player record into the cloud's text, and
 * undoes both steps in reverse order when reading.
 */
#include "game/online/CloudRecord.h"

#include "game/core/save/SaveSystem.h"
#include "game/online/Base64.h"

std::optional<std::string> CloudRecord::Encode(const SavedPlayerProperties& record, std::string& message) {
  // Decode passes the same true, so both directions agree on the form of the bytes.
  const std::optional<SaveSystem::Bytes> bytes = SaveSystem::Encode(record, true, message);
  if (!bytes) return std::nullopt;
  return Base64::Encode(*bytes);
}

std::optional<SavedPlayerProperties> CloudRecord::Decode(const std::string& value, std::string& message) {
  std::optional<SaveSystem::Bytes> bytes = Base64::Decode(value);
  if (!bytes) {
    message += "the cloud copy is not Base64";
    return std::nullopt;
  }
  std::optional<SavedPlayerProperties> record = SaveSystem::Decode<SavedPlayerProperties>(std::move(*bytes), true, message);
  if (!record) return std::nullopt;
  // The validator may repair what it is given, so it gets a copy. A true result means the record
  // needed changes, and it is refused.
  SavedPlayerProperties checked = *record;
  if (SaveValidator::Validate(checked)) {
    message += "the cloud copy holds values the game cannot use";
    return std::nullopt;
  }
  return record;
}
