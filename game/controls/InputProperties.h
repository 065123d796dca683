#pragma once

// What the control scheme hands the ship every frame. One record per scheme, reused,
// so the ship can keep a reference to it.
struct InputProperties {
  float turn = 0;  // helm, -1..1, positive to starboard
  bool lightsOn = false;
  float accelerationEngineMainPercent = 0;   // -1..1, negative is astern
  float accelerationEngineFrontPercent = 0;  // bow thruster, positive pushes the bow to starboard
  float accelerationEngineBackPercent = 0;   // stern thruster, positive pushes the stern to starboard
};
