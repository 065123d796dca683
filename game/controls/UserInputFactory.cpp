/*
 * Maps the control scheme setting to a new input object that the caller owns; the result is never
 * null.
 */
#include "game/controls/UserInputFactory.h"

#include <string>

#include "engine/core/Log.h"
#include "game/controls/ArrowsInput.h"
#include "game/controls/KeyboardInput.h"
#include "game/controls/TiltInput.h"
#include "game/controls/WheelInput.h"

std::unique_ptr<IUserInput> UserInputFactory::Create(InputOptions input) {
  switch (input) {
    case InputOptions::Keyboard: return std::make_unique<KeyboardInput>();
    case InputOptions::Wheel: return std::make_unique<WheelInput>();
    case InputOptions::Arrows: return std::make_unique<ArrowsInput>();
    case InputOptions::Tilt: return std::make_unique<TiltInput>();
  }
  // Reached only when the value matches none of the cases, as an integer cast to the enum can.
  engine::Log::Warning("UserInputFactory: unknown control scheme " + std::to_string(int(input)) + ", using Arrows");
  return std::make_unique<ArrowsInput>();
}
