/*
 * Collects the driving input into one InputProperties that callers poll through GetUserInput.
 * Button events arrive between polls and only set the turn flags or flip the lights; each poll
 * then turns the flags into helm movement and copies the lever positions. InitializeInput must
 * come first, since an uninitialized scheme returns its last values unchanged, and DisableInput
 * returns it to that state.
 */
#include "game/controls/GenericInput.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "game/screens/ButtonNames.h"
#include "game/screens/UserInputManager.h"

namespace {

void ReadLever(const engine::Ref<AccelerationScript>& lever, float& percent) {
  // A lever the ship lacks leaves its percentage at the last value set.
  if (AccelerationScript* l = lever.get()) percent = l->GetInput();
}

void SetLever(const engine::Ref<AccelerationScript>& lever, float& percent, float value) {
  // Both copies are written: the percentage so the getters are right at once, the lever so the
  // next poll does not read the old position back.
  percent = value;
  if (AccelerationScript* l = lever.get()) l->SetInput(value);
}

}  // namespace

// The hub's events hold this object as a listener, so it must be removed before it is destroyed.
GenericInput::~GenericInput() { StopListening(); }

void GenericInput::InitializeInput(AccelerationScript* mainEngineScript, AccelerationScript* frontEngineScript,
                                   AccelerationScript* backEngineScript, bool lights, float, float acc,
                                   float frontAcc, float backAcc) {
  // Listening twice would flip the lights twice per click, cancelling it out. To bind other
  // levers, call DisableInput first.
  if (initialized_) return;
  UserInputManager::onButtonDown.Add(this, &GenericInput::Pressed);
  UserInputManager::onButtonUp.Add(this, &GenericInput::Released);
  UserInputManager::onButtonClick.Add(this, &GenericInput::Clicked);
  BindLevers(mainEngineScript, frontEngineScript, backEngineScript, lights, acc, frontAcc, backAcc);
}

void GenericInput::BindLevers(AccelerationScript* mainEngineScript, AccelerationScript* frontEngineScript,
                              AccelerationScript* backEngineScript, bool lights, float acc, float frontAcc,
                              float backAcc) {
  accelerationEngineMainScript = mainEngineScript;
  accelerationEngineFrontScript = frontEngineScript;
  accelerationEngineBackScript = backEngineScript;
  inputProperties.accelerationEngineMainPercent = acc;
  inputProperties.accelerationEngineFrontPercent = frontAcc;
  inputProperties.accelerationEngineBackPercent = backAcc;
  inputProperties.lightsOn = lights;
  initialized_ = true;
  if (mainEngineScript) mainEngineScript->Initialize(acc);
  if (frontEngineScript) frontEngineScript->Initialize(frontAcc);
  if (backEngineScript) backEngineScript->Initialize(backAcc);
}

void GenericInput::Pressed(engine::GameObject* button, int) {
  if (button->name() == ButtonNames::turnLeftButton) turnLeft = true;
  if (button->name() == ButtonNames::turnRightButton) turnRight = true;
}

void GenericInput::Released(engine::GameObject* button, int) {
  if (button->name() == ButtonNames::turnLeftButton) turnLeft = false;
  if (button->name() == ButtonNames::turnRightButton) turnRight = false;
}

void GenericInput::Clicked(engine::GameObject* button, int) {
  if (button->name() == ButtonNames::lightsOnButton) inputProperties.lightsOn = !inputProperties.lightsOn;
}

void GenericInput::SteerHelm(float step, float returnStep) {
  float& turn = inputProperties.turn;
  const bool left = TurningLeft(), right = TurningRight();
  // With both inputs held the two moves cancel: from 0.5 with a step of 0.1, the helm goes to 0.6
  // and back to 0.5. At the right stop, the clamp swallows the first move and the helm settles at
  // 0.9.
  if (right) turn = std::min(turn + step, 1.0f);
  if (left) turn = std::max(turn - step, -1.0f);
  // MoveTowards stops at 0, so a released helm does not swing past centre and oscillate.
  if (!left && !right) turn = engine::Mathf::MoveTowards(turn, 0, returnStep);
}

const InputProperties& GenericInput::GetUserInput() {
  if (!initialized_) return inputProperties;
  // Scaling by frame time makes the rate independent of frame rate: at 1.6 units per second a 0.02
  // s frame moves 0.032, and centre to full helm takes 0.625 s.
  const float step = turnSpeed * engine::Time::deltaTime();
  SteerHelm(step, step);
  ReadLevers();
  return inputProperties;
}

void GenericInput::ReadLevers() {
  ReadLever(accelerationEngineMainScript, inputProperties.accelerationEngineMainPercent);
  ReadLever(accelerationEngineFrontScript, inputProperties.accelerationEngineFrontPercent);
  ReadLever(accelerationEngineBackScript, inputProperties.accelerationEngineBackPercent);
}

void GenericInput::SetAccelerationToIdle() {
  SetLever(accelerationEngineMainScript, inputProperties.accelerationEngineMainPercent, 0);
  SetLever(accelerationEngineFrontScript, inputProperties.accelerationEngineFrontPercent, 0);
  SetLever(accelerationEngineBackScript, inputProperties.accelerationEngineBackPercent, 0);
}

void GenericInput::DisableInput() {
  // The helm, lights and lever percentages are kept, so the getters and GetUserInput go on
  // reporting the last values after the levers are let go.
  initialized_ = false;
  accelerationEngineMainScript.reset();
  accelerationEngineFrontScript.reset();
  accelerationEngineBackScript.reset();
  StopListening();
}

void GenericInput::StopListening() {
  UserInputManager::onButtonDown.RemoveAll(this);
  UserInputManager::onButtonUp.RemoveAll(this);
  UserInputManager::onButtonClick.RemoveAll(this);
}
