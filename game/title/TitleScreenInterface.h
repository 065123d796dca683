#pragma once
#include "engine/core/Ref.h"
#include "game/screens/GenericInterfaceController.h"

namespace engine::ui {
class Text;
}
class FbFunctions;

// The first screen: continue the saved game, start a new one, or open the settings,
// cloud save, about and exit popups.
class TitleScreenInterface : public GenericInterfaceController {
 public:
  engine::Ref<engine::ui::Text> continueText;
  engine::Ref<engine::ui::Text> newGameUpText;
  engine::Ref<engine::ui::Text> newGameDownText;
  engine::Ref<engine::GameObject> newGameUpButton;
  engine::Ref<engine::GameObject> newGameDownButton;
  engine::Ref<engine::GameObject> continueButton;

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;
  void AllWasLoaded() override;
  void TapButtonSound() override {}
  void PerformClickActions(engine::GameObject* button, int id) override;
  void PopupWasClosed(const std::string& name) override;

  void UpdateTexts();
  void MakeActions();
  void StartFPSCounter();
  void FacebookShareSuccess() {}
  // Fresh progress for a new game; the social-share reward ships are given again.
  static void StartNewProgress();

 private:
  engine::Ref<FbFunctions> facebookManager;
};
