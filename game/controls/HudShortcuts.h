#pragma once
#include <optional>
#include <span>

#include "engine/input/Gamepad.h"

// Desktop and game-controller shortcuts for the buttons of the driving interface.
// The helm and the levers are the keyboard scheme's; these press buttons.
class HudShortcuts {
 public:
  struct Binding {
    const char* button;  // object name of the button the shortcut presses
    const char* key;
    const char* altKey;  // or nullptr
    std::optional<engine::GamepadButton> pad;
  };

  static std::span<const Binding> Bindings();
  // The help card's own shortcut.
  static const Binding& Help();
  // Whether the binding's key or pad button went down this frame.
  static bool PressedThisFrame(const Binding& binding);
};
