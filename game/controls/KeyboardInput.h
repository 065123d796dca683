#pragma once
#include "engine/input/Input.h"
#include "game/controls/GenericInput.h"

// Desktop keys and a game controller, beside the on-screen arrows and buttons, which
// work here as in every scheme. A / D or Left / Right (the left stick) steer; W / S or
// Up / Down (the triggers, the d-pad up and down) work the main lever; Q / E (the
// shoulders) push the bow and Z / C (the right stick sideways, the d-pad left and
// right) the stern, to port / to starboard. A thruster lever goes
// back to stop when its keys are let go; the main lever stays where it was left.
// While a popup is open the keys are its own.
class KeyboardInput : public GenericInput {
 public:
  const InputProperties& GetUserInput() override;

 protected:
  bool TurningLeft() const override { return turnLeft || keyLeft_; }
  bool TurningRight() const override { return turnRight || keyRight_; }

 private:
  // Moves a lever at `direction` (-1..1) times the lever speed.
  void DriveLever(const engine::Ref<AccelerationScript>& lever, float& percent, float direction) const;
  // A thruster moves like a lever while pushed and stops when let go.
  void DriveThruster(const engine::Ref<AccelerationScript>& lever, float& percent, float direction, bool& pushed);

  bool keyLeft_ = false, keyRight_ = false;
  bool bowPushed_ = false, sternPushed_ = false;
};
