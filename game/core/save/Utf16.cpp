/*
 * Converts text between UTF-8 and UTF-16 by way of single code points. Encoding reads them with
 * NextCodePoint and writes 16-bit units with PushUnit; decoding joins units into code points and
 * writes them with AppendUtf8. The two directions treat bad input differently: the encoder
 * substitutes a replacement character and goes on, the decoder gives up and returns no text.
 */
#include "game/core/save/Utf16.h"

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }
bool IsSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }

// Bytes of the sequence a lead byte starts; 0 for a byte that cannot start one.
size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 0;
}

// Reads one code point starting at `i` and moves past it; malformed input gives
// U+FFFD and skips one byte.
char32_t NextCodePoint(std::string_view text, size_t& i) {
  const unsigned char lead = static_cast<unsigned char>(text[i]);
  const size_t length = SequenceLength(lead);
  if (length == 1) {
    ++i;
    return lead;
  }
  // Both tables are indexed by sequence length, so entries 0 and 1 are fillers. The mask keeps the
  // lead byte's payload bits; the minimum exposes overlong forms, such as C0 AF, which would
  // decode to 0x2F although two bytes must encode at least 0x80.
  static constexpr char32_t kLeadMask[] = {0, 0, 0x1F, 0x0F, 0x07};
  static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  // Checked before the loop below reads ahead, so a sequence cut off by the end of the text is
  // never read past it.
  if (length == 0 || i + length > text.size()) {
    ++i;
    return kReplacement;
  }
  char32_t c = lead & kLeadMask[length];
  for (size_t k = 1; k < length; ++k) {
    const unsigned char next = static_cast<unsigned char>(text[i + k]);
    if (!IsContinuation(next)) {
      ++i;
      return kReplacement;
    }
    c = (c << 6) | (next & 0x3F);
  }
  if (c < kSmallest[length] || c > 0x10FFFF || IsSurrogate(c)) {
    ++i;
    return kReplacement;
  }
  i += length;
  return c;
}

// Low byte first. `unit` must fit in 16 bits, so code points above 0xFFFF are split before they
// get here.
void PushUnit(std::vector<uint8_t>& bytes, char32_t unit) {
  bytes.push_back(static_cast<uint8_t>(unit & 0xFF));
  bytes.push_back(static_cast<uint8_t>(unit >> 8));
}

void AppendUtf8(std::string& text, char32_t c) {
  if (c < 0x80) {
    text += static_cast<char>(c);
  } else if (c < 0x800) {
    text += static_cast<char>(0xC0 | (c >> 6));
    text += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    text += static_cast<char>(0xE0 | (c >> 12));
    text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    text += static_cast<char>(0xF0 | (c >> 18));
    text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

std::vector<uint8_t> Utf16::EncodeLittleEndian(std::string_view utf8) {
  std::vector<uint8_t> bytes;
  // Enough for any input: no UTF-8 byte yields more than one two-byte unit, a four-byte sequence
  // giving two units and a malformed byte one.
  bytes.reserve(utf8.size() * 2);
  for (size_t i = 0; i < utf8.size();) {
    const char32_t c = NextCodePoint(utf8, i);
    if (c < 0x10000) {
      PushUnit(bytes, c);
    } else {
      // U+1F600 less 0x10000 is 0xF600; its upper ten bits, 0x3D, give D83D and its lower ten,
      // 0x200, give DE00.
      PushUnit(bytes, 0xD800 + ((c - 0x10000) >> 10));
      PushUnit(bytes, 0xDC00 + ((c - 0x10000) & 0x3FF));
    }
  }
  return bytes;
}

std::optional<std::string> Utf16::DecodeLittleEndian(std::span<const uint8_t> bytes, std::string& error) {
  if (bytes.size() % 2 != 0) {
    error = "odd byte count " + std::to_string(bytes.size()) + " in UTF-16 text";
    return std::nullopt;
  }
  const size_t units = bytes.size() / 2;
  auto unitAt = [&](size_t k) { return char32_t(bytes[2 * k]) | char32_t(bytes[2 * k + 1]) << 8; };
  std::string text;
  text.reserve(units);
  for (size_t k = 0; k < units; ++k) {
    char32_t c = unitAt(k);
    // The bound on k + 1 is tested before the next unit is read. A high surrogate at the very end
    // therefore falls through to the error branch, as does a low one that no high one precedes.
    if (c >= 0xD800 && c <= 0xDBFF && k + 1 < units && unitAt(k + 1) >= 0xDC00 && unitAt(k + 1) <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (unitAt(k + 1) - 0xDC00);
      ++k;
    } else if (IsSurrogate(c)) {
      error = "unpaired UTF-16 surrogate at code unit " + std::to_string(k);
      return std::nullopt;
    }
    AppendUtf8(text, c);
  }
  return text;
}
