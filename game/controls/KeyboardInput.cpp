/*
 * Turns held keys and gamepad state into helm, lever and thruster values once per frame.
 * GetUserInput sets the left and right flags before SteerHelm, because the TurningLeft and
 * TurningRight overrides read them, then drives the three levers and ends in the base class. An
 * open popup zeroes the directions instead of returning early, so a thruster pushed at that moment
 * still sees its release and stops.
 */
#include "game/controls/KeyboardInput.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "game/screens/AssetsLoaderManager.h"

namespace {

using engine::GamepadAxis;
using engine::GamepadButton;
using engine::Input;

// A stick pushed further than this counts as a held turn key.
constexpr float kStickTurnThreshold = 0.35f;

struct Keys {
  engine::KeyCode leftArrow = Input::KeyFromName("LeftArrow");
  engine::KeyCode rightArrow = Input::KeyFromName("RightArrow");
  engine::KeyCode upArrow = Input::KeyFromName("UpArrow");
  engine::KeyCode downArrow = Input::KeyFromName("DownArrow");
  engine::KeyCode w = Input::KeyFromName("W");
  engine::KeyCode s = Input::KeyFromName("S");
  engine::KeyCode a = Input::KeyFromName("A");
  engine::KeyCode d = Input::KeyFromName("D");
  engine::KeyCode q = Input::KeyFromName("Q");
  engine::KeyCode e = Input::KeyFromName("E");
  engine::KeyCode z = Input::KeyFromName("Z");
  engine::KeyCode c = Input::KeyFromName("C");
};

// Built on the first call, so the key names are looked up once and not every frame.
const Keys& keys() {
  static const Keys k;
  return k;
}

float Held(engine::KeyCode key) { return Input::GetKey(key) ? 1.0f : 0.0f; }
float Held(GamepadButton button) { return Input::GetGamepadButton(button) ? 1.0f : 0.0f; }
float Axis(GamepadAxis axis) { return Input::GetGamepadAxis(axis); }

// Opposite inputs cancel, and W with Up counts once. Different devices add up: W, a full right
// trigger and the d-pad give 3, which DriveLever clamps to 1.
float MainLeverDirection(const Keys& k) {
  return std::max(Held(k.w), Held(k.upArrow)) - std::max(Held(k.s), Held(k.downArrow)) +
         Axis(GamepadAxis::RightTrigger) - Axis(GamepadAxis::LeftTrigger) + Held(GamepadButton::DpadUp) -
         Held(GamepadButton::DpadDown);
}

float BowThrusterDirection(const Keys& k) {
  return Held(k.e) - Held(k.q) + Held(GamepadButton::RightShoulder) - Held(GamepadButton::LeftShoulder);
}

// The stick goes in unrounded, so half a push moves the lever at half the rate.
float SternThrusterDirection(const Keys& k) {
  return Held(k.c) - Held(k.z) + Axis(GamepadAxis::RightX) + Held(GamepadButton::DpadRight) -
         Held(GamepadButton::DpadLeft);
}

}  // namespace

const InputProperties& KeyboardInput::GetUserInput() {
  if (!initialized()) return inputProperties;
  const Keys& k = keys();
  const bool free = !AssetsLoaderManager::currentPopup;
  const float stick = Axis(GamepadAxis::LeftX);
  keyLeft_ = free && (Input::GetKey(k.a) || Input::GetKey(k.leftArrow) || stick < -kStickTurnThreshold);
  keyRight_ = free && (Input::GetKey(k.d) || Input::GetKey(k.rightArrow) || stick > kStickTurnThreshold);
  SteerHelm(turnSpeed * engine::Time::deltaTime(), engine::Time::fixedDeltaTime());
  DriveLever(accelerationEngineMainScript, inputProperties.accelerationEngineMainPercent,
             free ? MainLeverDirection(k) : 0);
  DriveThruster(accelerationEngineFrontScript, inputProperties.accelerationEngineFrontPercent,
                free ? BowThrusterDirection(k) : 0, bowPushed_);
  DriveThruster(accelerationEngineBackScript, inputProperties.accelerationEngineBackPercent,
                free ? SternThrusterDirection(k) : 0, sternPushed_);
  return GenericInput::GetUserInput();
}

void KeyboardInput::DriveLever(const engine::Ref<AccelerationScript>& lever, float& percent, float direction) const {
  AccelerationScript* l = lever.get();
  // A locked lever stays put, as it does for a finger. Starting from the slider keeps
  // a drag with the mouse made this frame.
  if (l && l->IsLocked()) return;
  // Clamping before scaling keeps accelerationSpeed the top rate however many inputs are held. At
  // a speed of 0.5, a frame of 0.02 s moves the lever by at most 0.01.
  const float rate = engine::Mathf::Clamp(direction, -1, 1) * accelerationSpeed;
  const float start = l ? l->GetInput() : percent;
  percent = engine::Mathf::Clamp(start + rate * engine::Time::deltaTime(), -1, 1);
  if (l) l->SetInput(percent);
}

void KeyboardInput::DriveThruster(const engine::Ref<AccelerationScript>& lever, float& percent, float direction,
                                  bool& pushed) {
  if (direction != 0) {
    pushed = true;
    DriveLever(lever, percent, direction);
    return;
  }
  // Only a release zeroes the lever. Without this check idle keys would pull it back to 0 every
  // frame and undo a drag with the mouse.
  if (!pushed) return;
  pushed = false;
  AccelerationScript* l = lever.get();
  if (l && l->IsLocked()) return;
  percent = 0;
  if (l) l->SetInput(0);
}
