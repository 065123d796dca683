/*
 * Steers from the accelerometer's sideways reading, measured from the resting tilt, and leaves the
 * rest of the input to GenericInput.
 */
#include "game/controls/TiltInput.h"

#include "engine/input/Input.h"
#include "engine/math/Mathf.h"

void TiltInput::InitializeInput(AccelerationScript* mainEngineScript, AccelerationScript* frontEngineScript,
                                AccelerationScript* backEngineScript, bool lights, float tiltSensitivity, float acc,
                                float frontAcc, float backAcc) {
  if (initialized()) return;
  GenericInput::InitializeInput(mainEngineScript, frontEngineScript, backEngineScript, lights, tiltSensitivity, acc,
                                frontAcc, backAcc);
  this->tiltSensitivity = tiltSensitivity;
}

const InputProperties& TiltInput::GetUserInput() {
  if (!initialized()) return inputProperties;
  const float sideways = engine::Input::acceleration().x - origin;
  // With maxXTilt 0.25, sensitivity 1 and origin 0.05, a reading of 0.175 gives half helm, and 0.4
  // comes to 1.4 and is clamped to 1.
  inputProperties.turn = engine::Mathf::Clamp(sideways / maxXTilt * tiltSensitivity, -1, 1);
  return GenericInput::GetUserInput();
}
