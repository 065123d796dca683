/*
 * Numbers the flags a ship can fly and pairs each number with its name, in the same order, because
 * EnumName uses the value as an index.
 */
#pragma once
#include "game/core/enums/EnumNames.h"

// Tarvik is the house flag every ship flies by default.
enum class FlagsEnum : int {
  Tarvik = 0,
  Austria = 1,
  Belgium = 2,
  Bulgaria = 3,
  Czech = 4,
  Denmark = 5,
  Finland = 6,
  Germany = 7,
  Greece = 8,
  Hungary = 9,
  Iceland = 10,
  Ireland = 11,
  Lithuania = 12,
  Norway = 13,
  Poland = 14,
  Romania = 15,
  Serbia = 16,
  Slovakia = 17,
  Slovenia = 18,
  Spain = 19,
  Ukraine = 20,
  UnitedKingdom = 21,
  Brazil = 22,
  Philippines = 23,
  India = 24,
  Japan = 25,
  Russia = 26,
  SouthKoreea = 27,
  Turkey = 28,
  USA = 29,
};

template <>
struct EnumTraits<FlagsEnum> {
  // Thirty names for values 0 to 29. EnumCount takes its size from this array, so a flag added to
  // the enum alone would fail IsValidEnum.
  static constexpr std::string_view names[] = {
    "Tarvik", "Austria", "Belgium", "Bulgaria", "Czech", "Denmark", "Finland", "Germany", "Greece",
    "Hungary", "Iceland", "Ireland", "Lithuania", "Norway", "Poland", "Romania", "Serbia",
    "Slovakia", "Slovenia", "Spain", "Ukraine", "UnitedKingdom", "Brazil", "Philippines", "India",
    "Japan", "Russia", "SouthKoreea", "Turkey", "USA",
  };
};
