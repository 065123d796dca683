#pragma once
#include <string>

#include "engine/resources/FieldVisitor.h"

// A ship's handling: engine power and revolutions, how fast the engine spools and
// how far and fast the rudders swing. One data asset per ship
// ("Boats/Properties/<BoatName>").
struct BoatProperties {
  float maxEnginePower = 1500;  // main thrust at full power; the side thrusters get a third
  float maxEngineRPM = 10000;   // above idle at full ahead; also the side thrusters' full RPM
  float maxReverseEngineRPM = 4000;
  float engineStartTime = 5;
  float engineAccelerationTime = 10;  // seconds to sweep maxEngineRPM speeding up
  float engineDecreaseTime = 10;      // ... and slowing down or reversing
  float maxRudderRotationAngle = 20;  // degrees at full helm
  float rudderAngleTime = 5;          // seconds to swing through maxRudderRotationAngle

  void Fields(engine::FieldVisitor& v) {
    v.Field("maxEnginePower", maxEnginePower);
    v.Field("maxEngineRPM", maxEngineRPM);
    v.Field("maxReverseEngineRPM", maxReverseEngineRPM);
    v.Field("engineStartTime", engineStartTime);
    v.Field("engineAccelerationTime", engineAccelerationTime);
    v.Field("engineDecreaseTime", engineDecreaseTime);
    v.Field("maxRudderRotationAngle", maxRudderRotationAngle);
    v.Field("rudderAngleTime", rudderAngleTime);
  }

  // Values the motion model divides by or scales with must be positive (power and
  // reverse RPM may be zero); a value out of range is logged with the asset's name
  // and replaced by its default, so a bad asset cannot make the ship's forces blow up.
  void Sanitize(const std::string& assetPath);
};
