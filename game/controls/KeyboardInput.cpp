#include "game/controls/KeyboardInput.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace {

struct Keys {
  engine::KeyCode leftArrow = engine::Input::KeyFromName("LeftArrow");
  engine::KeyCode rightArrow = engine::Input::KeyFromName("RightArrow");
  engine::KeyCode leftShift = engine::Input::KeyFromName("LeftShift");
  engine::KeyCode leftControl = engine::Input::KeyFromName("LeftControl");
  engine::KeyCode a = engine::Input::KeyFromName("A");
  engine::KeyCode d = engine::Input::KeyFromName("D");
  engine::KeyCode e = engine::Input::KeyFromName("E");
  engine::KeyCode q = engine::Input::KeyFromName("Q");
};

const Keys& keys() {
  static const Keys k;
  return k;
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
  turnLeft = engine::Input::GetKey(k.leftArrow);
  turnRight = engine::Input::GetKey(k.d) || engine::Input::GetKey(k.rightArrow);
  SteerHelm(turnSpeed * engine::Time::deltaTime(), engine::Time::fixedDeltaTime());
  DriveLever(accelerationEngineMainScript, inputProperties.accelerationEngineMainPercent, k.leftShift, k.leftControl);
  DriveLever(accelerationEngineFrontScript, inputProperties.accelerationEngineFrontPercent, k.e, k.q);
  DriveLever(accelerationEngineBackScript, inputProperties.accelerationEngineBackPercent, k.d, k.a);
  return GenericInput::GetUserInput();
}

void KeyboardInput::DriveLever(const engine::Ref<AccelerationScript>& lever, float& percent, engine::KeyCode up,
                               engine::KeyCode down) const {
  AccelerationScript* l = lever.get();
  // A locked lever stays put, as it does for a finger. Starting from the slider keeps
  // a drag with the mouse made this frame.
  if (l && l->IsLocked()) return;
  const float direction = float(engine::Input::GetKey(up)) - float(engine::Input::GetKey(down));
  const float start = l ? l->GetInput() : percent;
  percent = engine::Mathf::Clamp(start + direction * accelerationSpeed * engine::Time::deltaTime(), -1, 1);
  if (l) l->SetInput(percent);
}
