#pragma once
#include "game/core/enums/EnumNames.h"

// The kinds of mark the chart's legend explains; each name is also the text id of its line.
enum class LegendSymbol : int {
  Player = 0,
  DestinationPort = 1,
  OtherPorts = 2,
  DestinationOilRig = 3,
  OtherOilRigs = 4,
};

template <>
struct EnumTraits<LegendSymbol> {
  static constexpr std::string_view names[] = {
    "Player", "DestinationPort", "OtherPorts", "DestinationOilRig", "OtherOilRigs",
  };
};
