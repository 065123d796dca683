#pragma once
#include "engine/core/Ref.h"
#include "game/screens/GenericPopup.h"

namespace engine::ui {
class Image;
}

// The promoted game's picture, at most once a run. A tap on it opens the game's page and
// ends the promotion; the fourth dismissal ends it too.
class CrossPromoPopup : public GenericPopup {
 public:
  static constexpr int stopped = 4;
  engine::Ref<engine::ui::Image> bg;

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;
  void PerformClickActionsPopup(engine::GameObject* button, int id) override;
  void ClosePopup(bool _enableInterface, std::function<void()> actionWhenPopupCLoses) override;
};
