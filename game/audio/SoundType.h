#pragma once
#include "game/core/enums/EnumNames.h"

// Which of a ship's own loops a sound asset entry is.
enum class SoundType : int {
  ExteriorEngine = 0,
  InteriorEngine = 1,
  AmbientExteriorSound = 2,
  AmbientInteriorSound = 3,
  AmbientStormWavesInterior = 4,
  AmbientStormWavesExterior = 5,
};

template <>
struct EnumTraits<SoundType> {
  static constexpr std::string_view names[] = {
      "ExteriorEngine", "InteriorEngine", "AmbientExteriorSound", "AmbientInteriorSound",
      "AmbientStormWavesInterior", "AmbientStormWavesExterior",
  };
};

// Where the camera hears the ship from.
enum class SoundPosition : int { Interior = 0, Exterior = 1 };

template <>
struct EnumTraits<SoundPosition> {
  static constexpr std::string_view names[] = {"Interior", "Exterior"};
};
