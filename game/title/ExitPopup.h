#pragma once
#include "engine/core/Ref.h"
#include "game/screens/GenericPopup.h"

namespace engine::ui {
class Text;
}

// Asks whether to quit the game; offers the maker's other games when their store page
// has an address.
class ExitPopup : public GenericPopup {
 public:
  engine::Ref<engine::ui::Text> titleText, takeALookText, yesText, noText;
  engine::Ref<engine::GameObject> moreGamesButton;
  // The parts below the header, spread over it.
  engine::Ref<engine::GameObject> body;

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;
  void PerformClickActionsPopup(engine::GameObject* button, int id) override;
};
