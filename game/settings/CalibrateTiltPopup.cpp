/*
 * Shows two lines of instructions and, on a button click, stores the device's current sideways
 * acceleration as the voyage's neutral tilt, then closes.
 */
#include "game/settings/CalibrateTiltPopup.h"

#include "engine/input/Input.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldVisitor.h"
#include "engine/ui/Text.h"
#include "game/screens/ScreenParts.h"
#include "game/text/TextLoaderManager.h"
#include "game/voyage/LevelManager.h"

REGISTER_COMPONENT(CalibrateTiltPopup);

void CalibrateTiltPopup::Fields(engine::FieldVisitor& v) {
  GenericPopup::Fields(v);
  v.Field("mainText", mainText);
  v.Field("secondText", secondText);
}

void CalibrateTiltPopup::Start() {
  GenericPopup::Start();
  SetText(mainText, TextLoaderManager::GetText(TextIds::TiltCalibrateInfo1, false));
  SetText(secondText, TextLoaderManager::GetText(TextIds::TiltCalibrateInfo2, false));
}

// The button's name is not looked at, so any click passed here calibrates. With no LevelManager
// nothing is stored, but the popup still closes.
void CalibrateTiltPopup::PerformClickActionsPopup(engine::GameObject* button, int id) {
  GenericPopup::PerformClickActionsPopup(button, id);
  if (LevelManager* level = LevelManager::Instance()) level->tiltValue = engine::Input::acceleration().x;
  ClosePopup(true, nullptr);
}
