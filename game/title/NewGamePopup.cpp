#include "game/title/NewGamePopup.h"

#include "engine/core/GameObject.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldVisitor.h"
#include "game/screens/AssetsLoaderManager.h"
#include "game/title/PopupTexts.h"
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
  SetText(newGameText, UpperText(TextIds::New) + " " + UpperText(TextIds::Game));
  SetText(mainText, UpperText(TextIds::YourProgressWillBeLost));
  SetText(yesText, UpperText(TextIds::Yes));
  SetText(noText, UpperText(TextIds::No));
}

void NewGamePopup::PerformClickActionsPopup(engine::GameObject* button, int id) {
  GenericPopup::PerformClickActionsPopup(button, id);
  if (button->name() == "YesButton") {
    TitleScreenInterface::StartNewProgress();
    // Chained: the home-port map takes this popup's place.
    AssetsLoader()->Load("MapPopup", nullptr);
  } else if (button->name() == "NoButton") {
    ClosePopup(true, nullptr);
  }
}
