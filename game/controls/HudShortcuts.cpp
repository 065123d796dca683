#include "game/controls/HudShortcuts.h"

#include <string_view>

#include "engine/input/Input.h"

namespace {

using engine::GamepadButton;

// Letters near the helm and thruster keys (A D Q E Z C W S) are left to them, so a
// slip while berthing never drops the anchor or changes the view.
constexpr HudShortcuts::Binding kBindings[] = {
    {"CameraButton", "Tab", nullptr, GamepadButton::West},
    {"AncoraButton", "Space", nullptr, GamepadButton::South},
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

constexpr const HudShortcuts::Binding& kHelp = kBindings[std::size(kBindings) - 1];
static_assert(std::string_view(kHelp.button) == "HelpButton");

const HudShortcuts::Binding& HudShortcuts::Help() { return kHelp; }

bool HudShortcuts::PressedThisFrame(const Binding& binding) {
  return KeyDown(binding.key) || KeyDown(binding.altKey) ||
         (binding.pad && engine::Input::GetGamepadButtonDown(*binding.pad));
}
