/*
 * Serves as the base of the livery screens: it shows the purse, takes payments and routes taps.
 * PerformClickActions handles Back itself, then offers the name to the top bar, and only what is
 * left reaches the subclass through ScreenActions. Pay refreshes the shown totals after a charge.
 */
#include "game/harbor/CustomizeScreen.h"

#include "engine/core/GameObject.h"
#include "engine/resources/FieldVisitor.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundLoaderManager.h"
#include "game/core/GameManager.h"
#include "game/core/GameStatusTracker.h"
#include "game/missions/NumberText.h"
#include "game/screens/AssetsLoaderManager.h"
#include "game/screens/ScreenParts.h"

void CustomizeScreen::Fields(engine::FieldVisitor& v) {
  v.Field("coinsValueText", coinsValueText);
  v.Field("creditsValueText", creditsValueText);
  v.Field("xpValueText", xpValueText);
  v.Field("noticeText", notice.text);
}

void CustomizeScreen::Start() { RefreshTopBar(); }

void CustomizeScreen::RefreshTopBar() {
  GameStatusTracker* status = GameStatus();
  SetText(coinsValueText, NumberText::Grouped(status->TotalCoins()));
  SetText(creditsValueText, NumberText::Grouped(status->TotalCredits()));
  SetText(xpValueText, NumberText::Grouped(status->TotalXP()));
}

void CustomizeScreen::Tap() { SoundLoader()->AddFxSound(SoundNames::ButtonGenericTap, false); }

bool CustomizeScreen::Pay(int price) {
  GameStatusTracker* status = GameStatus();
  // A price equal to the credits is accepted: 70 credits buy a 70-credit flag and leave 0. A price
  // of zero or less is refused like one that is too high.
  if (price <= 0 || status->TotalCredits() < price) {
    notice.NotEnough(false, this);
    return false;
  }
  status->SetTotalCredits(status->TotalCredits() - price);
  RefreshTopBar();
  return true;
}

void CustomizeScreen::LoadInterface(const char* name) {
  DisableButtons();
  AssetsLoader()->Load(name, LoadingType::Interface, InterfaceLoadingType::UseInterfaceAnimation, false);
}

void CustomizeScreen::PerformClickActions(engine::GameObject* button, int id) {
  GenericInterfaceController::PerformClickActions(button, id);
  const std::string& name = button->name();
  if (name == "BackButton") {
    Tap();
    // Discard comes before the load because the preview sits on the harbor's ship, which the next
    // screen shows too.
    Discard();
    LoadInterface("HarborInterface");
  } else if (!notice.TopBarAction(name, this)) {
    ScreenActions(name);
  }
}

void CustomizeScreen::PopupWasClosed(const std::string& name) {
  GenericInterfaceController::PopupWasClosed(name);
  // A popup may have changed the purse, so the totals are read again.
  RefreshTopBar();
}
