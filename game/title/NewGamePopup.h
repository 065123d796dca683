#pragma once
#include "engine/core/Ref.h"
#include "game/screens/GenericPopup.h"

namespace engine::ui {
class Text;
}

// Asks before a new game replaces the saved one.
class NewGamePopup : public GenericPopup {
 public:
  engine::Ref<engine::ui::Text> newGameText, mainText, yesText, noText;

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;
  void PerformClickActionsPopup(engine::GameObject* button, int id) override;
};
