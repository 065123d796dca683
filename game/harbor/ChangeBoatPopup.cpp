/*
 * Captions the ship-change popup, shows the picture of the category a job lacks, and acts on the
 * answer. Start reads boatCategoryMissing from the game status. Yes sets buyBoatCategoryMissing,
 * which HarborInterface::AllWasLoaded reads to go straight on to the ship yard; No loads the
 * parent popup and leaves that flag as it is.
 */
#include "game/harbor/ChangeBoatPopup.h"

#include "engine/core/GameObject.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldVisitor.h"
#include "engine/ui/Text.h"
#include "game/core/EnumField.h"
#include "game/core/GameManager.h"
#include "game/core/GameStatusTracker.h"
#include "game/screens/AssetsLoaderManager.h"
#include "game/screens/ScreenParts.h"
#include "game/text/TextLoaderManager.h"
#include "game/voyage/LevelManager.h"

REGISTER_COMPONENT(ChangeBoatPopup);

void ChangeBoatPopup::CategorySprite::Fields(engine::FieldVisitor& v) {
  EnumField(v, "category", category);
  v.Field("sprite", sprite);
}

void ChangeBoatPopup::Fields(engine::FieldVisitor& v) {
  v.Field("changeBoatText", changeBoatText);
  v.Field("infoText", infoText);
  v.Field("secondInfoText", secondInfoText);
  v.Field("yesText", yesText);
  v.Field("noText", noText);
  v.Field("categorySprite", categorySprite);
}

void ChangeBoatPopup::Start() {
  GenericPopup::Start();
  SetText(changeBoatText, TextLoaderManager::GetText(TextIds::ChangeBoat, true));
  SetText(infoText, TextLoaderManager::GetText(TextIds::InfoChangeBoat, true));
  SetText(secondInfoText, TextLoaderManager::GetText(TextIds::SecondInfoChangeBoat, true));
  SetText(yesText, TextLoaderManager::GetText(TextIds::Yes, true));
  SetText(noText, TextLoaderManager::GetText(TextIds::No, true));
  const BoatCategory wanted = GameStatus()->boatCategoryMissing;
  bool shown = false;
  // Only the first entry of the wanted category is shown. With entries A, B, B and B wanted, the
  // second is shown and the third hidden, because shown is already true by then; with no match
  // every sprite is hidden.
  for (CategorySprite& c : categorySprite) {
    const bool show = !shown && c.category == wanted;
    SetActive(c.sprite, show);
    shown = shown || show;
  }
}

void ChangeBoatPopup::PerformClickActionsPopup(engine::GameObject* button, int id) {
  GenericPopup::PerformClickActionsPopup(button, id);
  const std::string& name = button->name();
  if (name == "YesButton") {
    LevelManager* level = LevelManager::Instance();
    if (level) level->GamePause(false);
    // Set before the harbor screen is loaded, because that screen reads the flag once it is in
    // place. Without a LevelManager the voyage steps are skipped and the screen is still loaded.
    GameStatus()->buyBoatCategoryMissing = true;
    AssetsLoader()->Load("HarborInterface", LoadingType::Interface, InterfaceLoadingType::UseLoadingScreen, false);
    if (level) level->OpenHarbor();
  } else if (name == "NoButton") {
    AssetsLoader()->Load("ParentPopup", nullptr);
  }
}
