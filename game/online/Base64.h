#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Base64 with the standard alphabet and padding. Decoding is strict: a length that is
// not a multiple of four, a character outside the alphabet or misplaced padding fails.
class Base64 {
 public:
  static std::string Encode(const std::vector<uint8_t>& bytes);
  static std::optional<std::vector<uint8_t>> Decode(std::string_view text);
};
