#pragma once
#include "game/core/enums/EnumNames.h"

// Result of a save-layer call; the file layer reports only Success and Error.
enum class SaveResult : int {
  Success = 0,
  Error = 1,
  EmptyData = 2,
};

template <>
struct EnumTraits<SaveResult> {
  static constexpr std::string_view names[] = {
    "Success", "Error", "EmptyData",
  };
};
