/*
 * Repairs a ship's handling values in place: each one is tested on its own, and one that is
 * unusable is logged and overwritten, while the others keep what the asset gave them.
 */
#include "game/ship/BoatProperties.h"

#include <cmath>

#include "engine/core/Log.h"

namespace {

void Require(const std::string& assetPath, const char* name, float& value, float fallback, bool allowZero) {
  // NaN and infinity fail the finite test, and negative values fail both others. Zero passes only
  // with allowZero, so a maxEnginePower of 0 is kept while a rudderAngleTime of 0 becomes 5.
  const bool ok = std::isfinite(value) && (value > 0 || (allowZero && value == 0));
  if (ok) return;
  engine::Log::Error(assetPath + ": " + name + " " + std::to_string(value) + " is out of range; using " +
                     std::to_string(fallback));
  value = fallback;
}

}  // namespace

void BoatProperties::Sanitize(const std::string& assetPath) {
  // The fallbacks are the struct's own initialisers, so editing one there also changes the repair
  // value.
  const BoatProperties defaults;
  Require(assetPath, "maxEnginePower", maxEnginePower, defaults.maxEnginePower, true);
  Require(assetPath, "maxEngineRPM", maxEngineRPM, defaults.maxEngineRPM, false);
  Require(assetPath, "maxReverseEngineRPM", maxReverseEngineRPM, defaults.maxReverseEngineRPM, true);
  Require(assetPath, "engineStartTime", engineStartTime, defaults.engineStartTime, true);
  Require(assetPath, "engineAccelerationTime", engineAccelerationTime, defaults.engineAccelerationTime, false);
  Require(assetPath, "engineDecreaseTime", engineDecreaseTime, defaults.engineDecreaseTime, false);
  Require(assetPath, "maxRudderRotationAngle", maxRudderRotationAngle, defaults.maxRudderRotationAngle, false);
  Require(assetPath, "rudderAngleTime", rudderAngleTime, defaults.rudderAngleTime, false);
}
