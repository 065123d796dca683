/*
 * Writes floats as short text that reads back to the same value, and parses strings only when the
 * entire text is a number. The two public parsers are thin instantiations of the Parse template.
 * Parse and ShortestText exist once per branch of the #if, so a change to the accepted format has
 * to be made in both.
 */
#include "engine/core/FloatText.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <iterator>

namespace engine {

// The web's libc++ has no float <charconv>; there the C library gives the same values.
#if defined(__cpp_lib_to_chars)

std::string ShortestText(float value) {
  // The shortest form of a float is far below 32 characters, as in -1.1754944e-38 with 14, so the
  // error code isn't read.
  char text[32];
  return std::string(text, std::to_chars(std::begin(text), std::end(text), value).ptr);
}

template <class T>
std::optional<T> Parse(std::string_view text) {
  T value{};
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

#else

std::string ShortestText(float value) {
  char text[32];
  // Stops at the first precision that reads back equal: 0.1f ends at one digit, as "0.1". Nine
  // digits identify any float, so the last step needs no check; NaN also ends there, as it never
  // compares equal.
  for (int digits = 1; digits < 9; ++digits) {
    std::snprintf(text, sizeof text, "%.*g", digits, double(value));
    if (std::strtof(text, nullptr) == value) return text;
  }
  std::snprintf(text, sizeof text, "%.9g", double(value));
  return text;
}

template <class T>
std::optional<T> Parse(std::string_view text) {
  // strtod takes what from_chars refuses: leading space, a plus sign, hex digits.
  if (text.empty() || text.front() == '+' || std::isspace(static_cast<unsigned char>(text.front())) ||
      text.find_first_of("xX") != std::string_view::npos)
    return std::nullopt;
  // A string_view need not end in a null character, which strtof and strtod rely on.
  const std::string copy(text);
  char* end = nullptr;
  // The C functions set errno on a range error but never clear it, so an old ERANGE would fail a
  // good number.
  errno = 0;
  const T value = sizeof(T) == sizeof(float) ? T(std::strtof(copy.c_str(), &end)) : T(std::strtod(copy.c_str(), &end));
  if (errno == ERANGE || end != copy.c_str() + copy.size()) return std::nullopt;
  return value;
}

#endif

std::optional<float> ParseFloat(std::string_view text) { return Parse<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return Parse<double>(text); }

}  // namespace engine
