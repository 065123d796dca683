#include "game/controls/HudShortcuts.h"

#include "engine/input/Input.h"

namespace {

using engine::GamepadButton;

constexpr HudShortcuts::Binding kBindings[] = {
    {"CameraButton", "C", nullptr, GamepadButton::West},
    {"AncoraButton", "Space", "X", GamepadButton::South},
    {"PauseButton", "Escape", "P", GamepadButton::Start},
    {"HornButton", "H", nullptr, GamepadButton::East},
    {"LightsButton", "L", nullptr, GamepadButton::North},
    {"RadarButton", "M", nullptr, GamepadButton::RightStick},
    {"RadioButton", "R", nullptr, std::nullopt},
    {"SpeedBoostButton", "B", nullptr, GamepadButton::LeftStick},
    {"ZoomInButton", "I", nullptr, std::nullopt},
    {"ZoomOutButton", "O", nullptr, std::nullopt},
    {"HelpButton", "F1", nullptr, GamepadButton::Back},
};

bool KeyDown(const char* name) { return name && engine::Input::GetKeyDown(name); }

}  // namespace

std::span<const HudShortcuts::Binding> HudShortcuts::Bindings() { return kBindings; }

bool HudShortcuts::PressedThisFrame(const Binding& binding) {
  return KeyDown(binding.key) || KeyDown(binding.altKey) ||
         (binding.pad && engine::Input::GetGamepadButtonDown(*binding.pad));
}
