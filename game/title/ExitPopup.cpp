/*
 * Fills the labels of the quit question and answers its buttons. Start hides the more-games button
 * when the settings hold no store page, and spreads the rows only after that, because SpreadRows
 * gives space to active children alone. Clicks are told apart by the button object's name: No
 * closes the popup, Yes quits the application and MoreGamesButton opens the store page.
 */
#include "game/title/ExitPopup.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldVisitor.h"
#include "game/core/GameSettings.h"
#include "game/screens/ScreenParts.h"
#include "game/text/TextLoaderManager.h"
#include "game/title/PopupBody.h"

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
  SetText(takeALookText, TextLoaderManager::Upper(TextIds::TakeALookAtMoreGames) + " TARVIK");
  SetText(yesText, TextLoaderManager::Upper(TextIds::Yes));
  SetText(noText, TextLoaderManager::Upper(TextIds::No));
  SetActive(moreGamesButton, !GameSettings::Get().storeDeveloperPageUrl.empty());
  PopupBody::SpreadRows(body.get());
}

void ExitPopup::PerformClickActionsPopup(engine::GameObject* button, int id) {
  GenericPopup::PerformClickActionsPopup(button, id);
  // These names must match the button objects in the popup's template; a button with another name
  // gets the base handling and nothing more.
  const std::string& name = button->name();
  if (name == "NoButton")
    ClosePopup(true, nullptr);
  else if (name == "YesButton")
    engine::Application::Quit();
  else if (name == "MoreGamesButton")
    GameSettings::OpenPage(GameSettings::Get().storeDeveloperPageUrl);
}
