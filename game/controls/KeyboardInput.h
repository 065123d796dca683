#pragma once
#include "engine/input/Input.h"
#include "game/controls/GenericInput.h"

// Desktop keys: arrows and D steer; Left Shift / Left Ctrl work the main lever, E / Q
// the bow thruster, D / A the stern thruster. The on-screen buttons do nothing here.
class KeyboardInput : public GenericInput {
 public:
  void InitializeInput(AccelerationScript* mainEngineScript, AccelerationScript* frontEngineScript,
                       AccelerationScript* backEngineScript, bool lights, float tiltSensitivity, float acc,
                       float frontAcc, float backAcc) override;
  void DisableInput() override;
  const InputProperties& GetUserInput() override;

 private:
  void DriveLever(const engine::Ref<AccelerationScript>& lever, float& percent, engine::KeyCode up,
                  engine::KeyCode down) const;
};
