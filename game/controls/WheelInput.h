#pragma once
#include <optional>

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/controls/GenericInput.h"

// Steering with the on-screen wheel: the finger (or the mouse) that pressed it turns it
// around its centre; one full turn is full helm. Let go, it spins back to centre.
class WheelInput : public GenericInput {
 public:
  void InitializeInput(AccelerationScript* mainEngineScript, AccelerationScript* frontEngineScript,
                       AccelerationScript* backEngineScript, bool lights, float tiltSensitivity, float acc,
                       float frontAcc, float backAcc) override;
  void Pressed(engine::GameObject* button, int id) override;
  void Released(engine::GameObject* button, int id) override;
  const InputProperties& GetUserInput() override;
  float CalculateSteerWheel() const { return currentSteerWheelRotation / maxSteerWheelRotation; }

  float maxSteerWheelRotation = 360;  // degrees
  float wheelReverseSpeed = 300;      // degrees per second

 private:
  void UpdateCenterOfWheel();
  void RotateWheel();
  void WheelPressed(engine::Vector2 p);
  void ShowWheelRotation();
  // Where the pointer holding the wheel is, if it is still down.
  std::optional<engine::Vector2> HoldingPointer() const;

  engine::Ref<engine::GameObject> wheelGraphic;
  engine::Vector2 centerOfWheel{0, 0};  // screen pixels, origin bottom-left
  bool wheelPressed = false;
  bool isFirstTouch = false;
  float oldAngle = 0;
  float currentSteerWheelRotation = 0;
  int touchId = -1;  // the finger on the wheel; -1 is the mouse
};
