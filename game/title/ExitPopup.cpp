#include "game/title/ExitPopup.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldVisitor.h"
#include "game/core/GameSettings.h"
#include "game/title/PopupTexts.h"

REGISTER_COMPONENT(ExitPopup);

void ExitPopup::Fields(engine::FieldVisitor& v) {
  v.Field("titleText", titleText);
  v.Field("takeALookText", takeALookText);
}

void ExitPopup::Start() {
  GenericPopup::Start();
  SetText(titleText, UpperText(TextIds::CoolGames) + "!");
  SetText(takeALookText, UpperText(TextIds::TakeALookAtMoreGames) + " Tarvik");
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
