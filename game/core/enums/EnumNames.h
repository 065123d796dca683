#pragma once
#include <iterator>
#include <optional>
#include <string_view>

// Every enumeration specialises EnumTraits with `names`, indexed by value; all of
// them run from 0 to N-1 without gaps, so the index is the value.
template <class E>
struct EnumTraits;

template <class E>
constexpr int EnumCount() {
  return static_cast<int>(std::size(EnumTraits<E>::names));
}

template <class E>
constexpr bool IsValidEnum(int value) {
  return value >= 0 && value < EnumCount<E>();
}

template <class E>
constexpr bool IsValidEnum(E value) {
  return IsValidEnum<E>(static_cast<int>(value));
}

// The value's name; empty for a value outside the enumeration.
template <class E>
constexpr std::string_view EnumName(E value) {
  return IsValidEnum(value) ? EnumTraits<E>::names[static_cast<int>(value)] : std::string_view{};
}

namespace enum_names_detail {

constexpr char ToLowerAscii(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

constexpr bool SameName(std::string_view a, std::string_view b, bool ignoreCase) {
  if (!ignoreCase || a.size() != b.size()) return a == b;
  for (size_t i = 0; i < a.size(); ++i)
    if (ToLowerAscii(a[i]) != ToLowerAscii(b[i])) return false;
  return true;
}

}  // namespace enum_names_detail

// Parses a value's name (names are ASCII, so ignoring case folds A-Z only).
template <class E>
constexpr std::optional<E> ParseEnum(std::string_view text, bool ignoreCase = false) {
  for (int i = 0; i < EnumCount<E>(); ++i)
    if (enum_names_detail::SameName(EnumTraits<E>::names[i], text, ignoreCase)) return static_cast<E>(i);
  return std::nullopt;
}
