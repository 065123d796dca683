/*
 * Shows the picture held by the game manager and stores the player's answer to it. Start takes the
 * picture, a click changes the stored counter, and ClosePopup saves before the base class closes
 * the popup.
 */
#include "game/online/CrossPromoPopup.h"

#include "engine/core/GameObject.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldVisitor.h"
#include "engine/ui/Image.h"
#include "game/core/GameManager.h"
#include "game/core/GameSettings.h"
#include "game/core/GameStatusTracker.h"

REGISTER_COMPONENT(CrossPromoPopup);

void CrossPromoPopup::Fields(engine::FieldVisitor& v) { v.Field("bg", bg); }

void CrossPromoPopup::Start() {
  GenericPopup::Start();
  GameManager* manager = GameManager::Instance();
  if (auto* image = bg.get()) image->SetSprite(manager->PromoImage);
  // The picture is given up once the image has it, so the manager doesn't hold on to it after
  // this.
  manager->PromoImage = nullptr;
}

void CrossPromoPopup::PerformClickActionsPopup(engine::GameObject* button, int id) {
  GenericPopup::PerformClickActionsPopup(button, id);
  const std::string& name = button->name();
  if (name == "BG") {
    GameStatus()->SetCrossPromo(stopped);
    GameSettings::OpenPage(GameManager::Instance()->PromoURL);
  } else if (name == "CloseButton") {
    // Counting from 0, the fourth dismissal stores 3 + 1 = 4, the value a tap on the picture
    // stores at once.
    GameStatus()->SetCrossPromo(GameStatus()->CrossPromo() + 1);
  } else {
    return;
  }
  ClosePopup(true, nullptr);
}

void CrossPromoPopup::ClosePopup(bool _enableInterface, std::function<void()> actionWhenPopupCLoses) {
  GameStatus()->SaveGameStatus(false);
  GenericPopup::ClosePopup(_enableInterface, std::move(actionWhenPopupCLoses));
}
