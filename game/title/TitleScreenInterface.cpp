/*
 * Runs the title screen over the harbour scene. Start shows the harbour with a ship and its sound,
 * and UpdateTexts picks the buttons by whether a save exists; it runs again after a popup closes,
 * since a popup may have changed that. Clicks are told apart by the button object's name and load
 * a popup or the game. A new game goes through StartNewProgress, either from here or from the
 * confirmation popup.
 */
#include "game/title/TitleScreenInterface.h"

#include "engine/core/GameObject.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldVisitor.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundLoaderManager.h"
#include "game/core/FpsCounter.h"
#include "game/core/GameManager.h"
#include "game/core/GameStatusTracker.h"
#include "game/core/SettingsManager.h"
#include "game/harbor/BuyBoatManager.h"
#include "game/harbor/HarborManager.h"
#include "game/online/FbFunctions.h"
#include "game/screens/AssetsLoaderManager.h"
#include "game/screens/ScreenParts.h"
#include "game/text/TextLoaderManager.h"

REGISTER_COMPONENT(TitleScreenInterface);

using Self = TitleScreenInterface;

namespace {

std::string Upper(TextIds id) { return TextLoaderManager::GetText(id, true); }

}  // namespace

void Self::Fields(engine::FieldVisitor& v) {
  v.Field("continueText", continueText);
  v.Field("newGameUpText", newGameUpText);
  v.Field("newGameDownText", newGameDownText);
  v.Field("newGameUpButton", newGameUpButton);
  v.Field("newGameDownButton", newGameDownButton);
  v.Field("continueButton", continueButton);
}

void Self::Start() {
  facebookManager = GameManager::Instance()->FbFunctions();
  SoundLoader()->AddLoopSound(SoundNames::HarborSound, true, true);
  if (HarborManager* harbor = HarborManager::Instance()) {
    harbor->ShowHarbor(true);
    harbor->InstantiateBoat(BoatName::Tanker_Ship_0, true);
  }
  UpdateTexts();
  // The frame-rate measurement is started only while the settings choose the quality themselves,
  // and 0.2 s late, so it doesn't begin within this Start.
  if (GameManager::Instance()->SettingsManager()->autoSet) Invoke("StartFPSCounter", [this] { StartFPSCounter(); }, 0.2f);
}

void Self::UpdateTexts() {
  const bool hasSave = GameStatus()->HasSave();
  // With a save the player sees Continue and the lower New Game button; without one, only the
  // upper New Game button. Both New Game labels are filled either way.
  SetActive(continueButton, hasSave);
  SetActive(newGameDownButton, hasSave);
  SetActive(newGameUpButton, !hasSave);
  SetText(continueText, Upper(TextIds::Continue));
  const std::string newGame = Upper(TextIds::New) + " " + Upper(TextIds::Game);
  SetText(newGameUpText, newGame);
  SetText(newGameDownText, newGame);
}

void Self::StartFPSCounter() { FpsCounter::Instance()->Init(); }

void Self::AllWasLoaded() {
  GenericInterfaceController::AllWasLoaded();
  MakeActions();
}

void Self::MakeActions() {
  if (GameStatus()->CrossPromo() != 4 && GameManager::Instance()->PromoImage) AssetsLoader()->Load("CrossPromoPopup", this);
}

void Self::PopupWasClosed(const std::string& name) {
  GenericInterfaceController::PopupWasClosed(name);
  // The settings may have changed the quality.
  if (HarborManager* harbor = HarborManager::Instance())
    harbor->RefreshScene(GameManager::Instance()->SettingsManager()->QualityLevel());
  UpdateTexts();
}

// Static, so NewGamePopup can call it without holding the title screen. The share flag is read and
// the ships are given after ClearProgress, so the clearing can't take them away again.
void Self::StartNewProgress() {
  GameStatusTracker* status = GameManager::Instance()->GameStatus();
  status->ClearProgress();
  if (status->ShareOnFacebook()) {
    BuyBoatManager* buy = GameManager::Instance()->BuyBoatManager();
    buy->BuyBoat(BoatName::Cruise_Ship_2, nullptr);
    buy->BuyBoat(BoatName::Tanker_Ship_0, nullptr);
  }
}

void Self::PerformClickActions(engine::GameObject* button, int id) {
  GenericInterfaceController::PerformClickActions(button, id);
  const std::string& name = button->name();
  // TapButtonSound is empty for this screen, so each branch plays its own sound: PlayButton for
  // continuing or starting a game, this tap for the others.
  auto tap = [this] { SoundLoader()->AddFxSound(SoundNames::ButtonGenericTap, false); };
  if (name == "FacebookButton") {
    tap();
  } else if (name == "ExitButton") {
    tap();
    AssetsLoader()->Load("ExitPopup", this);
  } else if (name == "AboutButton") {
    tap();
    AssetsLoader()->Load("AboutPopup", this);
  } else if (name == "SettingsButton") {
    tap();
    AssetsLoader()->Load("SettingsPopup", this);
  } else if (name == "CloudSaveButton") {
    tap();
    AssetsLoader()->Load("CloudPopup", this);
  } else if (name == "ContinueButton") {
    SoundLoader()->AddFxSound(SoundNames::PlayButton, false);
    // Turned off before the load starts, so a second tap can't ask for the game again.
    DisableButtons();
    AssetsLoader()->Load("Game", "InGameInterface", InterfaceLoadingType::UseLoadingScreen, false);
  } else if (name == "NewGameButton") {
    SoundLoader()->AddFxSound(SoundNames::PlayButton, false);
    // With a save, NewGamePopup asks first and does the clearing itself after a Yes. Without one
    // there is nothing to lose, so the new game starts here and goes straight to the map.
    if (GameStatus()->HasSave()) {
      AssetsLoader()->Load("NewGamePopup", this);
    } else {
      StartNewProgress();
      AssetsLoader()->Load("MapPopup", this);
    }
  }
}
