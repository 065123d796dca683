#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "game/harbor/HarborNotice.h"
#include "game/screens/GenericInterfaceController.h"

namespace engine::ui {
class Text;
}

// What the livery screens share: the purse, the shop, statistics and main-menu
// buttons, and back to the harbor menu (an editor first puts the stored livery back).
class CustomizeScreen : public GenericInterfaceController {
 public:
  engine::Ref<engine::ui::Text> coinsValueText;
  engine::Ref<engine::ui::Text> creditsValueText;
  engine::Ref<engine::ui::Text> xpValueText;
  HarborNotice notice;

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;
  void PerformClickActions(engine::GameObject* button, int id) override;
  void PopupWasClosed(const std::string& name) override;
  void TapButtonSound() override {}

  void RefreshTopBar();

 protected:
  // Takes the price from the credits; too few credits charge nothing and say so.
  bool Pay(int price);
  void Tap();
  // The screen's own buttons; true when the name was one of them.
  virtual bool ScreenActions(const std::string& name) = 0;
  // Leaving: an editor drops what was not applied.
  virtual void Discard() {}
  void LoadInterface(const char* name);
};
