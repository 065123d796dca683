#pragma once
#include <string>
#include <string_view>

namespace engine::ui {

// UTF-8 helpers. Malformed bytes decode as U+FFFD, never fail.
class Utf8 {
 public:
  static std::u32string Decode(std::string_view text);
  static void Append(std::string& out, char32_t code);
  static std::string Encode(std::u32string_view codes);
  // Number of code points.
  static size_t Length(std::string_view text);
  // Removes the last code point (all its bytes).
  static void PopBack(std::string& text);
  // At most maxCodePoints code points of text, cut on a code point boundary.
  static std::string Truncate(std::string_view text, size_t maxCodePoints);

 private:
  // Decodes one code point at text[i] and advances i past it.
  static char32_t Next(std::string_view text, size_t& i);
};

}  // namespace engine::ui
