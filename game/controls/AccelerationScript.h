#pragma once
#include "engine/core/Component.h"
#include "engine/ui/PointerHandler.h"

namespace engine::ui {
class Slider;
}

// An engine lever: sits on a slider of the driving interface whose value (-1..1) is
// the lever position. Let go near neutral, it snaps to stop.
class AccelerationScript : public engine::Component, public engine::ui::PointerHandler {
 public:
  static constexpr float snapToZeroBelow = 0.2f;

  void Initialize(float accPercent);
  void SetInput(float accPercent);
  float GetInput() const;
  // The driving interface locks and unlocks the lever with these.
  void EnableInput();
  void DisableInput();
  bool IsLocked() const;

  unsigned HandledEvents() const override { return Up; }
  void OnPointerUp(engine::ui::PointerEventData& data) override;

 private:
  engine::ui::Slider* slider() const;
};
