#pragma once
#include "game/controls/GenericInput.h"

// Steering by tilting the device sideways; the arrow buttons, if shown, still act.
class TiltInput : public GenericInput {
 public:
  void InitializeInput(AccelerationScript* mainEngineScript, AccelerationScript* frontEngineScript,
                       AccelerationScript* backEngineScript, bool lights, float tiltSensitivity, float acc,
                       float frontAcc, float backAcc) override;
  void UpdateTilt(float origin) override { this->origin = origin; }
  const InputProperties& GetUserInput() override;

  float maxXTilt = 0.25f;  // sideways g for full helm at sensitivity 1
  // The sideways tilt the device rests at (the calibration); the helm steers from it.
  float origin = 0;
  float tiltSensitivity = 1;
};
