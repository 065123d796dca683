#pragma once
#include "game/core/enums/EnumNames.h"

// Where a hull word is painted; only the hull side exists.
enum class TextPosition : int {
  Body = 0,
};

template <>
struct EnumTraits<TextPosition> {
  static constexpr std::string_view names[] = {
    "Body",
  };
};
