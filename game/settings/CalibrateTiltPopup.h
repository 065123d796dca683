#pragma once
#include "engine/core/Ref.h"
#include "game/screens/GenericPopup.h"

namespace engine::ui {
class Text;
}

// Records how the player holds the device at rest (its sideways tilt, kept by the voyage
// for the rest of it): the tilt helm steers from there, so a device held a little askew
// does not turn the ship.
class CalibrateTiltPopup : public GenericPopup {
 public:
  engine::Ref<engine::ui::Text> mainText;
  engine::Ref<engine::ui::Text> secondText;

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;
  void PerformClickActionsPopup(engine::GameObject* button, int id) override;
};
