#pragma once
#include "game/core/enums/EnumNames.h"

// The names are also the language attributes of the text table.
enum class SuportedLanguages : int {
  EN = 0,
  FR = 1,
  ES = 2,
  DE = 3,
  IT = 4,
  PT = 5,
};

template <>
struct EnumTraits<SuportedLanguages> {
  static constexpr std::string_view names[] = {
    "EN", "FR", "ES", "DE", "IT", "PT",
  };
};
