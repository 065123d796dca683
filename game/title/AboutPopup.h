#pragma once
#include "engine/core/Ref.h"
#include "game/screens/GenericPopup.h"

namespace engine::ui {
class Text;
}

// Who made the game, with links to its pages and the privacy policy.
class AboutPopup : public GenericPopup {
 public:
  engine::Ref<engine::ui::Text> privacyPolicyText, tarvikTextText, youtubeText;

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;
  void PerformClickActionsPopup(engine::GameObject* button, int id) override;
};
