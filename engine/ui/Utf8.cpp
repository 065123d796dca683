/*
 * Converts between UTF-8 bytes and code points. Reading goes through Next, so decoding, counting,
 * truncating and removing the last character agree on where a malformed sequence ends. Writing
 * goes through Append, which Encode calls for each code point.
 */
#include "engine/ui/Utf8.h"

namespace engine::ui {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

}  // namespace

char32_t Utf8::Next(std::string_view text, size_t& i) {
  // Needs i < text.size(). At least this one byte is consumed whatever it holds, which is what
  // lets the callers' loops end.
  const auto lead = static_cast<unsigned char>(text[i++]);
  if (lead < 0x80) return lead;
  int extra;
  char32_t code;
  char32_t minimum;
  if ((lead & 0xE0) == 0xC0) {
    extra = 1, code = lead & 0x1F, minimum = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2, code = lead & 0x0F, minimum = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3, code = lead & 0x07, minimum = 0x10000;
  } else {
    return kReplacement;
  }
  for (int k = 0; k < extra; ++k) {
    // i stays on the byte that broke the sequence, so it is read again as a lead: E2 41 gives
    // U+FFFD and then 'A'.
    if (i >= text.size() || !IsContinuation(static_cast<unsigned char>(text[i]))) return kReplacement;
    // Each continuation byte adds six bits: C3 A9 starts as 0x03 and becomes 0xC0 | 0x29 = 0xE9.
    code = (code << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
  }
  // Overlong forms, surrogates and values past U+10FFFF are not characters.
  if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return kReplacement;
  return code;
}

std::u32string Utf8::Decode(std::string_view text) {
  std::u32string out;
  // A code point takes at least one byte, so the byte count is enough room.
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) out.push_back(Next(text, i));
  return out;
}

void Utf8::Append(std::string& out, char32_t code) {
  // Replaced before the length is chosen, so surrogates and values out of range come out as the
  // three bytes of U+FFFD.
  if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) code = kReplacement;
  if (code < 0x80) {
    out += char(code);
  } else if (code < 0x800) {
    out += char(0xC0 | (code >> 6));
    out += char(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += char(0xE0 | (code >> 12));
    out += char(0x80 | ((code >> 6) & 0x3F));
    out += char(0x80 | (code & 0x3F));
  } else {
    out += char(0xF0 | (code >> 18));
    out += char(0x80 | ((code >> 12) & 0x3F));
    out += char(0x80 | ((code >> 6) & 0x3F));
    out += char(0x80 | (code & 0x3F));
  }
}

std::string Utf8::Encode(std::u32string_view codes) {
  std::string out;
  for (char32_t c : codes) Append(out, c);
  return out;
}

size_t Utf8::Length(std::string_view text) {
  size_t count = 0;
  for (size_t i = 0; i < text.size(); ++count) Next(text, i);
  return count;
}

void Utf8::PopBack(std::string& text) {
  if (text.empty()) return;
  size_t start = text.size() - 1;
  // Step back over continuation bytes, but never more than a sequence can hold.
  while (start > 0 && text.size() - start < 4 && IsContinuation(static_cast<unsigned char>(text[start]))) --start;
  // For 'A' followed by a stray 80, start steps back to 'A', but Next stops at 1 of 2 bytes, so
  // only the 80 is erased.
  size_t end = start;
  Next(text, end);
  // A lead byte whose sequence doesn't reach the end was a stray byte of its own.
  text.erase(end == text.size() ? start : text.size() - 1);
}

std::string Utf8::Truncate(std::string_view text, size_t maxCodePoints) {
  size_t i = 0;
  for (size_t count = 0; count < maxCodePoints && i < text.size(); ++count) Next(text, i);
  return std::string(text.substr(0, i));
}

}  // namespace engine::ui
