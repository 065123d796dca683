/*
 * Asks for a yes before the saved progress is dropped. Start fills the labels; Yes clears the
 * progress through TitleScreenInterface's static method and loads the map popup, while No closes
 * this popup and leaves the save untouched. Other buttons get only the base class's handling.
 */
#include "game/title/NewGamePopup.h"

#include "engine/core/GameObject.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldVisitor.h"
#include "game/screens/AssetsLoaderManager.h"
#include "game/screens/ScreenParts.h"
#include "game/text/TextLoaderManager.h"
#include "game/title/TitleScreenInterface.h"

REGISTER_COMPONENT(NewGamePopup);

void NewGamePopup::Fields(engine::FieldVisitor& v) {
  v.Field("newGameText", newGameText);
  v.Field("mainText", mainText);
  v.Field("yesText", yesText);
  v.Field("noText", noText);
}

void NewGamePopup::Start() {
  GenericPopup::Start();
  SetText(newGameText, TextLoaderManager::Upper(TextIds::New) + " " + TextLoaderManager::Upper(TextIds::Game));
  SetText(mainText, TextLoaderManager::Upper(TextIds::YourProgressWillBeLost));
  SetText(yesText, TextLoaderManager::Upper(TextIds::Yes));
  SetText(noText, TextLoaderManager::Upper(TextIds::No));
}

void NewGamePopup::PerformClickActionsPopup(engine::GameObject* button, int id) {
  GenericPopup::PerformClickActionsPopup(button, id);
  if (button->name() == "YesButton") {
    // Comes before the map popup is requested, so that popup finds the new game's progress and not
    // the old one's.
    TitleScreenInterface::StartNewProgress();
    // Chained: the home-port map takes this popup's place.
    AssetsLoader()->Load("MapPopup", nullptr);
  } else if (button->name() == "NoButton") {
    ClosePopup(true, nullptr);
  }
}
