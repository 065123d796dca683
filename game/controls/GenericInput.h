#pragma once
#include "engine/core/Ref.h"
#include "game/controls/AccelerationScript.h"
#include "game/controls/IUserInput.h"

namespace engine {
class GameObject;
}

// What the four schemes share: the turn buttons and the lights button of the driving
// interface, the helm's return to centre, and the three levers read back every frame.
class GenericInput : public IUserInput {
 public:
  ~GenericInput() override;

  void SetAccelerationToIdle() override;
  float GetMainAcceleration() const override { return inputProperties.accelerationEngineMainPercent; }
  float GetFrontAcceleration() const override { return inputProperties.accelerationEngineFrontPercent; }
  float GetBackAcceleration() const override { return inputProperties.accelerationEngineBackPercent; }
  void InitializeInput(AccelerationScript* mainEngineScript, AccelerationScript* frontEngineScript,
                       AccelerationScript* backEngineScript, bool lights, float tiltSensitivity, float acc,
                       float frontAcc, float backAcc) override;
  // Button hub handlers: (button object, pointer id).
  virtual void Clicked(engine::GameObject* button, int id);
  virtual void Released(engine::GameObject* button, int id);
  virtual void Pressed(engine::GameObject* button, int id);
  void UpdateTilt(float) override {}
  const InputProperties& GetUserInput() override;
  void DisableInput() override;

  bool initialized() const { return initialized_; }

  float turnSpeed = 1.6f;          // helm units per second
  float accelerationSpeed = 1.0f;  // lever units per second, from keys

 protected:
  // Takes the levers and the start values without listening to the buttons.
  void BindLevers(AccelerationScript* mainEngineScript, AccelerationScript* frontEngineScript,
                  AccelerationScript* backEngineScript, bool lights, float acc, float frontAcc, float backAcc);
  // Moves the helm by `step` for each turn input held, or toward centre by `returnStep`
  // when neither is.
  void SteerHelm(float step, float returnStep);
  // The turn inputs held this frame: the on-screen arrows, and whatever a scheme adds.
  virtual bool TurningLeft() const { return turnLeft; }
  virtual bool TurningRight() const { return turnRight; }
  void StopListening();

  InputProperties inputProperties;
  bool initialized_ = false;
  bool turnLeft = false;
  bool turnRight = false;
  engine::Ref<AccelerationScript> accelerationEngineMainScript;
  engine::Ref<AccelerationScript> accelerationEngineFrontScript;
  engine::Ref<AccelerationScript> accelerationEngineBackScript;

 private:
  void ReadLevers();
};
