#pragma once
#include "game/core/enums/EnumNames.h"

// The port and rain loops every ship shares.
enum class GenericSound : int {
  AmbientPortIndustrial = 0,
  AmbientCalmWavesPort = 1,
  AmbientStormWavesPort = 2,
  RainInterior = 3,
  RainExterior = 4,
};

template <>
struct EnumTraits<GenericSound> {
  static constexpr std::string_view names[] = {
      "AmbientPortIndustrial", "AmbientCalmWavesPort", "AmbientStormWavesPort", "RainInterior", "RainExterior",
  };
};

// The weather's own sounds, faded in and out by SoundsEffects.
enum class SoundEffectType : int { Thunder = 0 };

template <>
struct EnumTraits<SoundEffectType> {
  static constexpr std::string_view names[] = {"Thunder"};
};
