#include "game/title/ExitPopup.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldVisitor.h"
#include "game/core/GameSettings.h"
#include "game/screens/ScreenParts.h"
#include "game/title/PopupBody.h"
#include "game/title/PopupTexts.h"

REGISTER_COMPONENT(ExitPopup);

void ExitPopup::Fields(engine::FieldVisitor& v) {
  v.Field("titleText", titleText);
  v.Field("takeALookText", takeALookText);
  v.Field("yesText", yesText);
  v.Field("noText", noText);
  v.Field("moreGamesButton", moreGamesButton);
  v.Field("body", body);
}

void ExitPopup::Start() {
  GenericPopup::Start();
  // A question, so Yes and No have something to answer.
  SetText(titleText, TextLoaderManager::GetText("DoYouWantToQuit", true));
  SetText(takeALookText, UpperText(TextIds::TakeALookAtMoreGames) + " TARVIK");
  SetText(yesText, UpperText(TextIds::Yes));
  SetText(noText, UpperText(TextIds::No));
  SetActive(moreGamesButton, !GameSettings::Get().storeDeveloperPageUrl.empty());
  PopupBody::SpreadRows(body.get());
}

void ExitPopup::PerformClickActionsPopup(engine::GameObject* button, int id) {
  GenericPopup::PerformClickActionsPopup(button, id);
  const std::string& name = button->name();
  if (name == "NoButton")
    ClosePopup(true, nullptr);
  else if (name == "YesButton")
    engine::Application::Quit();
  else if (name == "MoreGamesButton")
    GameSettings::OpenPage(GameSettings::Get().storeDeveloperPageUrl);
}
