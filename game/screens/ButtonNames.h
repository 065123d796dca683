#pragma once

// Button names the control schemes listen for.
struct ButtonNames {
  static constexpr const char* turnLeftButton = "TurnLeft";
  static constexpr const char* turnRightButton = "TurnRight";
  static constexpr const char* steeringWheelButton = "SteeringWheel";
  static constexpr const char* lightsOnButton = "LightsButton";
};
