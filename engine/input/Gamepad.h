#pragma once

namespace engine {

// A game controller in the common layout: two sticks, two analogue triggers, four face
// buttons, two shoulders, the d-pad and the menu buttons.
enum class GamepadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

enum class GamepadButton {
  South, East, West, North,  // A, B, X, Y on the usual pads
  Back, Guide, Start, LeftStick, RightStick, LeftShoulder, RightShoulder,
  DpadUp, DpadDown, DpadLeft, DpadRight, Count
};

}  // namespace engine
