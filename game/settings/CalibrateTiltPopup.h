#pragma once
#include "engine/core/Ref.h"
#include "game/screens/GenericPopup.h"

namespace engine::ui {
class Text;
}

// Records how the player holds the device at rest: the tilt helm steers from there.
class CalibrateTiltPopup : public GenericPopup {
 public:
  engine::Ref<engine::ui::Text> mainText;
  engine::Ref<engine::ui::Text> secondText;
  // The accelerometer's z when the player last calibrated.
  static inline float tiltValue = 0;

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;
  void PerformClickActionsPopup(engine::GameObject* button, int id) override;
};
