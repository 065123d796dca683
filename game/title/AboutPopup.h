#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "game/screens/GenericPopup.h"

namespace engine::ui {
class Text;
}

// Who made the game, with links to its pages and the privacy policy. A link whose
// address is not set is left out; the maker's name stays, as a plain plate.
class AboutPopup : public GenericPopup {
 public:
  engine::Ref<engine::ui::Text> titleText, privacyPolicyText, tarvikTextText, youtubeText;
  engine::Ref<engine::GameObject> tarvikButton, facebookButton, instagramButton, youtubeButton, privacyPolicyButton;
  // The row of the three social buttons.
  engine::Ref<engine::GameObject> socialRow;
  // The parts below the header, spread over it.
  engine::Ref<engine::GameObject> body;

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;
  void PerformClickActionsPopup(engine::GameObject* button, int id) override;

 private:
  void ShowLinks();
};
