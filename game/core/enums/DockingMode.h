/*
 * Lists the docking modes and their names, which must stay in value order.
 */
#pragma once
#include "game/core/enums/EnumNames.h"

enum class DockingMode : int {
  None = 0,  // not chosen yet
  Captain = 1,
  Autodocking = 2,
};

template <>
struct EnumTraits<DockingMode> {
  static constexpr std::string_view names[] = {
    "None", "Captain", "Autodocking",
  };
};
