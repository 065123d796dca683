/*
 * Lets the player choose between saving to the cloud and loading from it, and passes the choice on
 * through the game status. The flag closePopup links the click to the end of the popup: a save or
 * load click sets it to false, stores the operation and closes the popup, and OnDestroy then opens
 * SaveLoadCloudPopup. With the flag true, OnDestroy opens nothing.
 */
#include "game/online/CloudPopup.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldVisitor.h"
#include "engine/ui/Button.h"
#include "game/core/GameManager.h"
#include "game/core/GameStatusTracker.h"
#include "game/online/PlayFabManager.h"
#include "game/screens/AssetsLoaderManager.h"
#include "game/screens/GenericInterfaceController.h"
#include "game/screens/ScreenParts.h"
#include "game/text/TextLoaderManager.h"

REGISTER_COMPONENT(CloudPopup);

void CloudPopup::Fields(engine::FieldVisitor& v) {
  v.Field("titleText", titleText);
  v.Field("saveGameText", saveGameText);
  v.Field("loadGameText", loadGameText);
  v.Field("loginText", loginText);
  v.Field("notSetUpText", notSetUpText);
  v.Field("saveGameButton", saveGameButton);
  v.Field("loadGameButton", loadGameButton);
}

void CloudPopup::Start() {
  GenericPopup::Start();
  SetText(titleText, TextLoaderManager::Upper(TextIds::Cloud) + " " + TextLoaderManager::Upper(TextIds::Save) + " " +
                         TextLoaderManager::Upper(TextIds::Game));
  SetText(saveGameText, TextLoaderManager::Upper(TextIds::Save) + " " + TextLoaderManager::Upper(TextIds::Game));
  SetText(loadGameText, TextLoaderManager::Upper(TextIds::Load) + " " + TextLoaderManager::Upper(TextIds::Game));
  SetText(loginText, TextLoaderManager::Upper(TextIds::Login) + "/" + TextLoaderManager::Upper(TextIds::Register));
  std::string why;
  // Asked once, when the popup starts; the note and both buttons follow this one answer.
  const bool ready = PlayFabManager::Configured(why);
  SetText(notSetUpText, ready ? "" : TextLoaderManager::GetText("CloudNotSetUp", true));
  for (const auto& button : {saveGameButton, loadGameButton})
    if (auto* b = button.get()) b->SetInteractable(ready);
}

void CloudPopup::OnDestroy() {
  GenericPopup::OnDestroy();
  GameManager* manager = GameManager::Instance();
  // The flag starts as true, so a popup that goes away without a click opens nothing. The other
  // two tests keep a new popup from being loaded while the game shuts down.
  if (closePopup || !manager || engine::Application::quitRequested()) return;
  engine::GameObject* screen = manager->AssetsLoader()->GetCurrentInterface();
  // Without a current screen, Load is given a null controller.
  manager->AssetsLoader()->Load("SaveLoadCloudPopup",
                                screen ? screen->GetComponent<GenericInterfaceController>() : nullptr);
}

void CloudPopup::PerformClickActionsPopup(engine::GameObject* button, int id) {
  GenericPopup::PerformClickActionsPopup(button, id);
  // Set anew on each click, so a choice from an earlier click does not linger; the save and load
  // branch takes it back.
  closePopup = true;
  const std::string& name = button->name();
  if (name == "SaveGameButton" || name == "LoadGameButton") {
    closePopup = false;
    // Must be stored before ClosePopup, because the popup opened from OnDestroy carries out this
    // operation.
    GameStatus()->saveLoadCloudOperation = name == "SaveGameButton" ? Operation::Save : Operation::Load;
    ClosePopup(true, nullptr);
  } else if (name == "CloseButton") {
    AssetsLoader()->Load("ParentPopup", nullptr);
  }
}
