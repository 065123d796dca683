#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "game/screens/GenericInterfaceController.h"

namespace engine::ui {
class Text;
}

// The harbor menu reached from the voyage's pause button: the player's purse and
// experience, back to sea, the chart, and the way home to the title screen.
class HarborInterface : public GenericInterfaceController {
 public:
  engine::Ref<engine::ui::Text> coinsValueText;
  engine::Ref<engine::ui::Text> creditsValueText;
  engine::Ref<engine::ui::Text> xpValueText;

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;
  void PerformClickActions(engine::GameObject* button, int id) override;
  void PopupWasClosed(const std::string& name) override;

 private:
  void UpdateTopBar();
  void ReturnToVoyage();
};
