/*
 * Turns a drag around the on-screen wheel into a helm order. Pressed records which pointer holds
 * the wheel; each frame GetUserInput then either adds that pointer's change of angle to the
 * wheel's rotation or, with the wheel let go, winds it back towards zero. The rotation persists
 * between frames, so a new grab continues from wherever the wheel has got to.
 */
#include "game/controls/WheelInput.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"
#include "game/screens/ButtonNames.h"

namespace {
constexpr float kDegreesPerRadian = 57.29578f;
}

void WheelInput::InitializeInput(AccelerationScript* mainEngineScript, AccelerationScript* frontEngineScript,
                                 AccelerationScript* backEngineScript, bool lights, float tiltSensitivity, float acc,
                                 float frontAcc, float backAcc) {
  if (initialized()) return;
  wheelGraphic = engine::GameObject::FindIncludingInactive(ButtonNames::steeringWheelButton);
  if (!wheelGraphic) engine::Log::Warning("WheelInput: no \"SteeringWheel\" on screen, the helm stays centred");
  UpdateCenterOfWheel();
  GenericInput::InitializeInput(mainEngineScript, frontEngineScript, backEngineScript, lights, tiltSensitivity, acc,
                                frontAcc, backAcc);
}

void WheelInput::Pressed(engine::GameObject* button, int id) {
  GenericInput::Pressed(button, id);
  if (button->name() != ButtonNames::steeringWheelButton) return;
  wheelPressed = true;
  // Makes the next WheelPressed take the pointer's angle as its reference, so grabbing the rim
  // anywhere doesn't jerk the wheel.
  isFirstTouch = true;
  touchId = id;
}

void WheelInput::Released(engine::GameObject* button, int id) {
  GenericInput::Released(button, id);
  if (button->name() == ButtonNames::steeringWheelButton) wheelPressed = false;
}

const InputProperties& WheelInput::GetUserInput() {
  if (!initialized()) return inputProperties;
  UpdateCenterOfWheel();
  // While the wheel is held but its finger is not among the touches, neither branch runs and the
  // wheel keeps its angle.
  if (!wheelPressed) {
    RotateWheel();
  } else if (std::optional<engine::Vector2> p = HoldingPointer()) {
    WheelPressed(*p);
  }
  inputProperties.turn = CalculateSteerWheel();
  return GenericInput::GetUserInput();
}

// Read every frame: the layout moves the wheel when the screen changes size.
void WheelInput::UpdateCenterOfWheel() {
  engine::GameObject* wheel = wheelGraphic.get();
  if (!wheel) return;
  if (auto* rect = wheel->GetComponent<engine::ui::RectTransform>()) centerOfWheel = rect->ScreenPosition();
}

std::optional<engine::Vector2> WheelInput::HoldingPointer() const {
  if (touchId == -1) return engine::Input::mousePosition();
  for (const engine::Touch& touch : engine::Input::touches())
    if (touch.fingerId == touchId) return touch.position;
  return std::nullopt;
}

void WheelInput::RotateWheel() {
  // MoveTowards stops at 0 without overshooting; from full helm at 360 degrees the return takes
  // 1.2 s.
  currentSteerWheelRotation =
      engine::Mathf::MoveTowards(currentSteerWheelRotation, 0, wheelReverseSpeed * engine::Time::deltaTime());
  ShowWheelRotation();
}

void WheelInput::WheelPressed(engine::Vector2 p) {
  // Measured from the pointer to the centre, half a turn off the usual direction, which cancels
  // out as only differences are used.
  const float a = std::atan2(centerOfWheel.y - p.y, centerOfWheel.x - p.x) * kDegreesPerRadian;
  if (isFirstTouch) {
    isFirstTouch = false;
    oldAngle = a;
  }
  // Screen y points up, so a clockwise drag lowers the angle: that is a turn to starboard.
  const float d = engine::Mathf::DeltaAngle(a, oldAngle);
  // DeltaAngle takes the short way round: from -179 to 179 the wheel turns 2 degrees, not 358.
  // Movement past the limit is dropped, so dragging back acts at once.
  currentSteerWheelRotation =
      engine::Mathf::Clamp(currentSteerWheelRotation + d, -maxSteerWheelRotation, maxSteerWheelRotation);
  ShowWheelRotation();
  oldAngle = a;
}

void WheelInput::ShowWheelRotation() {
  if (engine::GameObject* wheel = wheelGraphic.get())
    wheel->transform()->SetLocalEulerAngles({0, 0, -currentSteerWheelRotation});
}
