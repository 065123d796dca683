#pragma once
#include "engine/input/Input.h"
#include "game/controls/GenericInput.h"

// Desktop keys and a game controller: arrows and D (or the left stick) steer; Left Shift /
// Left Ctrl, W / S or Up / Down (the triggers, right stick, d-pad) work the main lever,
// E / Q (the shoulders) the bow thruster, D / A (right stick sideways) the stern
// thruster; L (the pad's top button) switches the lights. The on-screen buttons do
// nothing here.
class KeyboardInput : public GenericInput {
 public:
  void InitializeInput(AccelerationScript* mainEngineScript, AccelerationScript* frontEngineScript,
                       AccelerationScript* backEngineScript, bool lights, float tiltSensitivity, float acc,
                       float frontAcc, float backAcc) override;
  void DisableInput() override;
  const InputProperties& GetUserInput() override;

 private:
  // Moves a lever at `direction` (-1..1) times the lever speed.
  void DriveLever(const engine::Ref<AccelerationScript>& lever, float& percent, float direction) const;
};
