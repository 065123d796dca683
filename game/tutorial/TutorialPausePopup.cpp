/*
 * Handles the two answers of the tutorial's pause card. Resume just closes it; the main menu
 * button resets the tutorial, saves, and loads the harbour scene with the title screen behind a
 * loading screen.
 */
#include "game/tutorial/TutorialPausePopup.h"

#include "engine/core/GameObject.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/ads/AdsManager.h"
#include "game/core/GameStatusTracker.h"
#include "game/core/SceneNames.h"
#include "game/screens/AssetsLoaderManager.h"

REGISTER_COMPONENT(TutorialPausePopup);

void TutorialPausePopup::PerformClickActionsPopup(engine::GameObject* button, int id) {
  GenericPopup::PerformClickActionsPopup(button, id);
  const std::string& name = button->name();
  if (name == "ResumeButton") {
    ClosePopup(true, nullptr);
  } else if (name == "MainMenuButton" && !leaving_) {
    // Set first, so a second tap while the harbour loads can't reset, save and load again.
    leaving_ = true;
    DisablePopup();
    // Must come before the save, or the stored game would still hold the tutorial's progress.
    GameStatus()->ResetTutorial();
    GameStatus()->SaveGameStatus(true);
    AssetsLoader()->Load(std::string(EnumName(SceneNames::Harbor)), "TitleScreenInterface",
                         InterfaceLoadingType::UseLoadingScreen, false);
    AdsManager::HideBanner();
  }
}
