#pragma once
#include "engine/core/Ref.h"
#include "game/screens/GenericPopup.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

// Offers to save the progress to the cloud or load it from there; the chosen
// operation runs in SaveLoadCloudPopup, opened when this one is gone. Without a cloud
// service set up it says so and its save and load buttons stay greyed out.
class CloudPopup : public GenericPopup {
 public:
  engine::Ref<engine::ui::Text> titleText, saveGameText, loadGameText, loginText;
  engine::Ref<engine::ui::Text> notSetUpText;
  engine::Ref<engine::ui::Button> saveGameButton, loadGameButton;
  bool closePopup = true;

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;
  void OnDestroy() override;
  void PerformClickActionsPopup(engine::GameObject* button, int id) override;
};
