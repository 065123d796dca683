/*
 * Round-trips text between UTF-8 and little-endian UTF-16, and pins down the asymmetry between the
 * two directions: encoding replaces malformed input, while decoding refuses it.
 */
#include <gtest/gtest.h>

#include "game/core/save/Utf16.h"

namespace {

// Null when the bytes are rejected; the error text is dropped because these tests judge only the
// result.
std::optional<std::string> Decode(const std::vector<uint8_t>& bytes) {
  std::string error;
  return Utf16::DecodeLittleEndian(bytes, error);
}

TEST(Utf16, TextOfEveryLengthOfSequenceRoundTrips) {
  for (const std::string text : {"", "TARVIK", "Ça", "ĞÇ€\uFFFF", "\U00010000🚢\U0010FFFF"})
    EXPECT_EQ(Decode(Utf16::EncodeLittleEndian(text)), text);
  // U+1F6A2 less 0x10000 is 0xF6A2; its top bits 0x3D give D83D, its low ten bits 0x2A2 give DEA2,
  // each stored low byte first.
  EXPECT_EQ(Utf16::EncodeLittleEndian("🚢"), (std::vector<uint8_t>{0x3D, 0xD8, 0xA2, 0xDE}));
}

TEST(Utf16, MalformedUtf8IsWrittenAsReplacementCharacters) {
  const std::string replaced = "\uFFFD";
  const std::pair<std::string, std::string> cases[] = {
      {"a\xFF" "b", "a" + replaced + "b"},
      {"\xC3", replaced},                          // cut short
      {"\xC0\xAF", replaced + replaced},           // overlong
      {"\xED\xA0\x80", replaced + replaced + replaced},  // a surrogate spelled in UTF-8
  };
  // Each bad byte here yields its own replacement, so ED A0 80 gives three.
  for (const auto& [input, expected] : cases) EXPECT_EQ(Decode(Utf16::EncodeLittleEndian(input)), expected);
}

TEST(Utf16, OddLengthsAndUnpairedSurrogatesAreRejected) {
  const std::vector<uint8_t> cases[] = {
      {'a', 0, 'b'},
      {0x3D, 0xD8},              // high surrogate at the end
      {0x3D, 0xD8, 'a', 0},      // high surrogate before a plain unit
      {0xA2, 0xDE, 0x3D, 0xD8},  // low before high
  };
  for (const auto& bytes : cases) EXPECT_EQ(Decode(bytes), std::nullopt);
}

}  // namespace
