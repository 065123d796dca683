/*
 * Finds a ship's framing by its enum name, as in "HarborCamera/Cruise_Ship_2_HarborCamera", and
 * logs a warning when that asset can't be loaded.
 */
#include "game/harbor/CameraHarborProperties.h"

#include "game/core/DataAsset.h"

std::string CameraHarborProperties::Path(BoatName boat) {
  return "HarborCamera/" + std::string(EnumName(boat)) + "_HarborCamera";
}

CameraHarborProperties CameraHarborProperties::Load(BoatName boat) {
  CameraHarborProperties properties;
  if (!DataAsset::Load(Path(boat), properties))
    engine::Log::Warning("The harbor camera of " + std::string(EnumName(boat)) + " keeps the default framing.");
  return properties;
}
