/*
 * Numbers the ports from 0 to 30 without gaps and pairs each with its text name. The two lists are
 * separate, so a new port has to be added to both.
 */
#pragma once
#include "game/core/enums/EnumNames.h"

// Ports and oil rigs; the names are used as-is in data files, scene-object names and saves.
enum class AllPorts : int {
  Alexandria = 0,
  Venice = 1,
  Palermo = 2,
  Palma = 3,
  Rome = 4,
  Europa = 5,
  Callisto = 6,
  Malaga = 7,
  Barcelona = 8,
  Valencia = 9,
  Carrack = 10,
  Beirut = 11,
  Alicante = 12,
  Victoria = 13,
  Tripoli = 14,
  Larnaca = 15,
  Nice = 16,
  Crete = 17,
  Athens = 18,
  LittleDotty = 19,
  Algiers = 20,
  Hyperion = 21,
  Tunis = 22,
  Istanbul = 23,
  TelAviv = 24,
  Split = 25,
  Bari = 26,
  Benghazi = 27,
  Izmir = 28,
  Thessaloniki = 29,
  Kavala = 30,
};

template <>
struct EnumTraits<AllPorts> {
  // Position equals enum value, for example "TelAviv" at index 24. An entry inserted in the middle
  // of only one list would shift every later name.
  static constexpr std::string_view names[] = {
    "Alexandria", "Venice", "Palermo", "Palma", "Rome", "Europa", "Callisto", "Malaga", "Barcelona",
    "Valencia", "Carrack", "Beirut", "Alicante", "Victoria", "Tripoli", "Larnaca", "Nice", "Crete",
    "Athens", "LittleDotty", "Algiers", "Hyperion", "Tunis", "Istanbul", "TelAviv", "Split", "Bari",
    "Benghazi", "Izmir", "Thessaloniki", "Kavala",
  };
};
