/*
 * Declares the rating popup, which empties the TapButtonSound hook and has its click handler play
 * the tap sound for the two answers.
 */
#pragma once
#include "engine/core/Ref.h"
#include "game/screens/GenericPopup.h"

namespace engine::ui {
class Text;
}

// Asks the player to rate the game.
class RatePopup : public GenericPopup {
 public:
  engine::Ref<engine::ui::Text> rateText, awesomeText, needsWorkText;

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;
  void TapButtonSound() override {}
  void PerformClickActionsPopup(engine::GameObject* button, int id) override;
};
