#include "game/controls/KeyboardInput.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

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
  engine::KeyCode leftShift = Input::KeyFromName("LeftShift");
  engine::KeyCode leftControl = Input::KeyFromName("LeftControl");
  engine::KeyCode w = Input::KeyFromName("W");
  engine::KeyCode s = Input::KeyFromName("S");
  engine::KeyCode a = Input::KeyFromName("A");
  engine::KeyCode d = Input::KeyFromName("D");
  engine::KeyCode e = Input::KeyFromName("E");
  engine::KeyCode q = Input::KeyFromName("Q");
  engine::KeyCode l = Input::KeyFromName("L");
};

const Keys& keys() {
  static const Keys k;
  return k;
}

float Held(engine::KeyCode key) { return Input::GetKey(key) ? 1.0f : 0.0f; }
float Held(GamepadButton button) { return Input::GetGamepadButton(button) ? 1.0f : 0.0f; }
float Axis(GamepadAxis axis) { return Input::GetGamepadAxis(axis); }

// Main lever: Shift / Ctrl (or W / S, Up / Down); on a pad the triggers, the right stick
// and the d-pad.
float MainLeverDirection(const Keys& k) {
  const float keysUp = std::max({Held(k.leftShift), Held(k.w), Held(k.upArrow)});
  const float keysDown = std::max({Held(k.leftControl), Held(k.s), Held(k.downArrow)});
  return keysUp - keysDown + Axis(GamepadAxis::RightTrigger) - Axis(GamepadAxis::LeftTrigger) +
         Axis(GamepadAxis::RightY) + Held(GamepadButton::DpadUp) - Held(GamepadButton::DpadDown);
}

// Bow thruster: E / Q; the shoulders on a pad.
float BowLeverDirection(const Keys& k) {
  return Held(k.e) - Held(k.q) + Held(GamepadButton::RightShoulder) - Held(GamepadButton::LeftShoulder);
}

// Stern thruster: D / A; the right stick sideways or the d-pad on a pad.
float SternLeverDirection(const Keys& k) {
  return Held(k.d) - Held(k.a) + Axis(GamepadAxis::RightX) + Held(GamepadButton::DpadRight) -
         Held(GamepadButton::DpadLeft);
}

}  // namespace

void KeyboardInput::InitializeInput(AccelerationScript* mainEngineScript, AccelerationScript* frontEngineScript,
                                    AccelerationScript* backEngineScript, bool lights, float, float acc,
                                    float frontAcc, float backAcc) {
  if (initialized()) return;
  BindLevers(mainEngineScript, frontEngineScript, backEngineScript, lights, acc, frontAcc, backAcc);
}

void KeyboardInput::DisableInput() { initialized_ = false; }

const InputProperties& KeyboardInput::GetUserInput() {
  if (!initialized()) return inputProperties;
  const Keys& k = keys();
  const float stick = Axis(GamepadAxis::LeftX);
  turnLeft = Input::GetKey(k.leftArrow) || stick < -kStickTurnThreshold;
  turnRight = Input::GetKey(k.d) || Input::GetKey(k.rightArrow) || stick > kStickTurnThreshold;
  SteerHelm(turnSpeed * engine::Time::deltaTime(), engine::Time::fixedDeltaTime());
  DriveLever(accelerationEngineMainScript, inputProperties.accelerationEngineMainPercent, MainLeverDirection(k));
  DriveLever(accelerationEngineFrontScript, inputProperties.accelerationEngineFrontPercent, BowLeverDirection(k));
  DriveLever(accelerationEngineBackScript, inputProperties.accelerationEngineBackPercent, SternLeverDirection(k));
  // The on-screen lights button is not this scheme's; the L key and the pad's top button are.
  if (Input::GetKeyDown(k.l) || Input::GetGamepadButtonDown(GamepadButton::North))
    inputProperties.lightsOn = !inputProperties.lightsOn;
  return GenericInput::GetUserInput();
}

void KeyboardInput::DriveLever(const engine::Ref<AccelerationScript>& lever, float& percent, float direction) const {
  AccelerationScript* l = lever.get();
  // A locked lever stays put, as it does for a finger. Starting from the slider keeps
  // a drag with the mouse made this frame.
  if (l && l->IsLocked()) return;
  const float rate = engine::Mathf::Clamp(direction, -1, 1) * accelerationSpeed;
  const float start = l ? l->GetInput() : percent;
  percent = engine::Mathf::Clamp(start + rate * engine::Time::deltaTime(), -1, 1);
  if (l) l->SetInput(percent);
}
