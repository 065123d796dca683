#pragma once
#include "engine/core/Ref.h"
#include "game/screens/GenericPopup.h"

namespace engine::ui {
class Text;
}

// Confirms quitting the game.
class ExitPopup : public GenericPopup {
 public:
  engine::Ref<engine::ui::Text> titleText, takeALookText;

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;
  void PerformClickActionsPopup(engine::GameObject* button, int id) override;
};
