/*
 * Offers the promoted game's store page, with or without a prize. Start asks the save whether the
 * prize was already given and turns on the layout that fits. The install button hands the category
 * and the address to SocialReward, and the popup then closes.
 */
#include "game/online/InstallGamesPopup.h"

#include "engine/core/GameObject.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldVisitor.h"
#include "engine/ui/Text.h"
#include "game/core/GameSettings.h"
#include "game/core/GameStatusTracker.h"
#include "game/online/SocialReward.h"
#include "game/screens/ScreenParts.h"
#include "game/text/TextLoaderManager.h"

REGISTER_COMPONENT(InstallGamesPopup);

void InstallGamesPopup::Fields(engine::FieldVisitor& v) {
  v.Field("withPrize", withPrize);
  v.Field("withoutPrize", withoutPrize);
  v.Field("titleText", titleText);
  v.Field("installTitleText", installTitleText);
  v.Field("installWithPrizeText", installWithPrizeText);
  v.Field("installWithoutPrizeText", installWithoutPrizeText);
  v.Field("prizeText", prizeText);
}

void InstallGamesPopup::Start() {
  GenericPopup::Start();
  const std::string install = TextLoaderManager::GetText("Install", true);
  SetText(titleText, TextLoaderManager::GetText("Free", true) + " " + TextLoaderManager::GetText("Coins", true));
  for (const auto* text : {&installTitleText, &installWithPrizeText, &installWithoutPrizeText}) SetText(*text, install);
  SetText(prizeText, "+" + std::to_string(SocialReward::prize));
  // The two layouts are switched by opposite values of this flag, so one is on view and the other
  // is hidden.
  const bool given = GameStatus()->FreeCoinsWasGived(FreeCoinsCategory::InstallGame);
  SetActive(withPrize, !given);
  SetActive(withoutPrize, given);
}

void InstallGamesPopup::PerformClickActionsPopup(engine::GameObject* button, int id) {
  GenericPopup::PerformClickActionsPopup(button, id);
  const std::string& name = button->name();
  // The call is the same in both layouts: this popup leaves it to GrantAndOpen to decide whether
  // credits are due.
  if (name == "InstallButton")
    SocialReward::GrantAndOpen(FreeCoinsCategory::InstallGame, GameSettings::Get().promotedGameStoreUrl);
  else if (name != "CloseButton")
    return;
  // Reached by the install and close buttons; other buttons have returned by now and leave the
  // popup open.
  ClosePopup(true, nullptr);
}
