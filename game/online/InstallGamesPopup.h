#pragma once
#include "engine/core/Ref.h"
#include "game/screens/GenericPopup.h"

namespace engine::ui {
class Text;
}

// Free credits, once, for installing the promoted game; its store page opens every time.
class InstallGamesPopup : public GenericPopup {
 public:
  engine::Ref<engine::GameObject> withPrize, withoutPrize;
  engine::Ref<engine::ui::Text> titleText, installTitleText, installWithPrizeText, installWithoutPrizeText, prizeText;

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;
  void PerformClickActionsPopup(engine::GameObject* button, int id) override;
};
