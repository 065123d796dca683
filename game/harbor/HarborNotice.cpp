/*
 * Decides what a press on a harbor screen leads to: a popup, the coin shop, the title screen, or a
 * short message. Popups are looked up by template name before loading, and a missing one ends in
 * Show, which puts up the message panel and schedules its hiding on the owning screen.
 */
#include "game/harbor/HarborNotice.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundLoaderManager.h"
#include "game/core/GameManager.h"
#include "game/online/CoinsShopPopup.h"
#include "game/screens/AssetsLoaderManager.h"
#include "game/core/SceneNames.h"
#include "game/core/enums/EnumNames.h"
#include "game/screens/GenericInterfaceController.h"
#include "game/text/TextLoaderManager.h"

namespace {

constexpr const char* kShop = "CoinsShopPopup";

bool PopupExists(const std::string& name) { return engine::Resources::HasTemplate("Popups/" + name); }

}  // namespace

void HarborNotice::OpenPopup(const std::string& popupName, GenericInterfaceController* parent) {
  if (PopupExists(popupName)) {
    GameManager::Instance()->AssetsLoader()->Load(popupName, parent);
    return;
  }
  engine::Log::Info("The harbor has no " + popupName + " to open.");
  Show(TextLoaderManager::GetText("NotAvailableYet", true), parent);
}

bool HarborNotice::TopBarAction(const std::string& button, GenericInterfaceController* screen) {
  const bool purse = button == "CreditsButton" || button == "CoinsButton";
  // Other buttons are left before the tap sound plays, so the calling screen can handle them
  // itself.
  if (!purse && button != "ProgressButton" && button != "MainMenuButton") return false;
  screen->SoundLoader()->AddFxSound(SoundNames::ButtonGenericTap, false);
  if (purse) {
    OpenShop(button == "CoinsButton", screen);
  } else if (button == "ProgressButton") {
    OpenPopup("StatisticsPopup", screen);
  } else {
    screen->SoundLoader()->StopFxSounds();
    screen->DisableButtons();
    screen->AssetsLoader()->Load(std::string(EnumName(SceneNames::Harbor)), "TitleScreenInterface",
                                 InterfaceLoadingType::UseLoadingScreen, false);
  }
  return true;
}

void HarborNotice::OpenShop(bool coins, GenericInterfaceController* parent) {
  // The shop's page is a static field, so it is set before the popup is opened.
  CoinsShopPopup::shopType = coins ? ShopType::Coins : ShopType::Credits;
  OpenPopup(kShop, parent);
}

void HarborNotice::NotEnough(bool coins, GenericInterfaceController* parent) {
  engine::Log::Info(std::string("Not enough ") + (coins ? "coins" : "credits") + " for the purchase.");
  // The shop is checked here first because OpenShop would otherwise answer with the general "not
  // yet" notice instead of naming the money that is short.
  if (PopupExists(kShop)) return OpenShop(coins, parent);
  Show(TextLoaderManager::GetText(coins ? "NotEnoughCoins" : "NotEnoughCredits", true), parent);
}

void HarborNotice::Show(const std::string& message, GenericInterfaceController* owner) {
  if (!text) return;
  text->SetText(message);
  engine::GameObject* panel = text->transform()->parent() ? text->transform()->parent()->gameObject() : nullptr;
  if (!panel) return;
  panel->SetActive(true);
  // The callback holds a Ref and tests it, as the panel may be destroyed before the time is up.
  engine::Ref<engine::GameObject> shown = panel;
  // Drops the hiding planned for an earlier message. With a second message 2 seconds after the
  // first, the old timer would close the panel 1 second later; now it stays for its full 3.
  owner->CancelInvoke("HideNotice");
  owner->Invoke("HideNotice", [shown] {
    if (shown) shown->SetActive(false);
  }, kShowSeconds);
}
