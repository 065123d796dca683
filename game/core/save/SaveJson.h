#pragma once
#include <optional>
#include <string>
#include <string_view>

// A saved record as JSON text: one object without whitespace, members in field order
// named as the fields, enumerations as integers, 3-vectors as {"x","y","z"}, floats
// as the shortest text that reads back to the same float.
// Reading starts from a fresh record: members present overwrite it, absent ones keep
// it, unknown ones are ignored; a member of the wrong type or out of range fails.
// Defined for the two saved records, SavedGameProperties and SavedPlayerProperties.
class SaveJson {
 public:
  // Non-finite floats are written as their fresh values, with one warning per call.
  template <class R>
  static std::optional<std::string> ToJson(const R& record, std::string& error);
  template <class R>
  static std::optional<R> FromJson(std::string_view text, std::string& error);
};
