#pragma once
#include "game/controls/InputProperties.h"

class AccelerationScript;

// A control scheme: turns the player's keys, buttons, wheel or tilt into the record
// the ship reads.
class IUserInput {
 public:
  virtual ~IUserInput() = default;

  // Updates the record for this frame and returns it.
  virtual const InputProperties& GetUserInput() = 0;
  // Binds the three levers and starts from these lights and lever values. Once only.
  virtual void InitializeInput(AccelerationScript* mainEngineScript, AccelerationScript* frontEngineScript,
                               AccelerationScript* backEngineScript, bool lights, float tiltSensitivity, float acc,
                               float frontAcc, float backAcc) = 0;
  // Stops reacting; done before the scheme is replaced.
  virtual void DisableInput() = 0;
  virtual void SetAccelerationToIdle() = 0;
  // The device's resting tilt, measured by the calibration popup.
  virtual void UpdateTilt(float origin) = 0;
  virtual float GetMainAcceleration() const = 0;
  virtual float GetFrontAcceleration() const = 0;
  virtual float GetBackAcceleration() const = 0;
};
