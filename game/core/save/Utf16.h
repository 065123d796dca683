#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// UTF-8 text <-> UTF-16 little-endian bytes without a byte-order mark, the character
// encoding of the save files.
class Utf16 {
 public:
  // Malformed UTF-8 becomes U+FFFD, so writing never fails on a stray byte.
  static std::vector<uint8_t> EncodeLittleEndian(std::string_view utf8);
  // Fails on an odd byte count or an unpaired surrogate, naming the problem in `error`.
  static std::optional<std::string> DecodeLittleEndian(std::span<const uint8_t> bytes, std::string& error);
};
