#include "game/harbor/HarborInterface.h"

#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldVisitor.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/GameStatusTracker.h"
#include "game/core/SceneNames.h"
#include "game/missions/NumberText.h"
#include "game/screens/AssetsLoaderManager.h"
#include "game/screens/ScreenParts.h"
#include "game/voyage/LevelManager.h"

REGISTER_COMPONENT(HarborInterface);

using Self = HarborInterface;

void Self::Fields(engine::FieldVisitor& v) {
  v.Field("coinsValueText", coinsValueText);
  v.Field("creditsValueText", creditsValueText);
  v.Field("xpValueText", xpValueText);
}

void Self::Start() {
  // Back in the harbor, the voyage may pause and resume again.
  if (LevelManager* level = LevelManager::Instance()) level->doNotResume = false;
  UpdateTopBar();
}

void Self::UpdateTopBar() {
  GameStatusTracker* status = GameStatus();
  SetText(coinsValueText, NumberText::Grouped(status->TotalCoins()));
  SetText(creditsValueText, NumberText::Grouped(status->TotalCredits()));
  SetText(xpValueText, NumberText::Grouped(status->TotalXP()));
}

void Self::PerformClickActions(engine::GameObject* button, int id) {
  GenericInterfaceController::PerformClickActions(button, id);
  const std::string& name = button->name();
  if (name == "BackButton" || name == "ReturnButton") {
    ReturnToVoyage();
  } else if (name == "MapButton") {
    AssetsLoader()->Load("MapPopup", this);
  } else if (name == "MainMenuButton") {
    DisableButtons();
    AssetsLoader()->Load(std::string(EnumName(SceneNames::Harbor)), "TitleScreenInterface",
                         InterfaceLoadingType::UseLoadingScreen, false);
  }
}

void Self::ReturnToVoyage() {
  DisableButtons();
  AssetsLoader()->Load("InGameInterface", LoadingType::Interface, InterfaceLoadingType::UseLoadingScreen, false);
  if (LevelManager* level = LevelManager::Instance()) level->DisableHarbor();
}

void Self::PopupWasClosed(const std::string& name) {
  GenericInterfaceController::PopupWasClosed(name);
  UpdateTopBar();
}
