/*
 * Leads from the livery menu to the text, paint and flags editors. Start sets the captions and the
 * default camera framing, and ScreenActions turns a button name into the name of the interface to
 * load. It edits nothing, so the inherited empty Discard is enough when leaving.
 */
#include "game/harbor/CustomizeInterface.h"

#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldVisitor.h"
#include "engine/ui/Text.h"
#include "game/harbor/HarborManager.h"
#include "game/screens/ScreenParts.h"
#include "game/text/TextLoaderManager.h"

REGISTER_COMPONENT(CustomizeInterface);

void CustomizeInterface::Fields(engine::FieldVisitor& v) {
  CustomizeScreen::Fields(v);
  v.Field("textText", textText);
  v.Field("paintText", paintText);
  v.Field("flagsText", flagsText);
}

void CustomizeInterface::Start() {
  CustomizeScreen::Start();
  SetText(textText, TextLoaderManager::GetText(TextIds::Text, true));
  SetText(paintText, TextLoaderManager::GetText(TextIds::Paint, true));
  SetText(flagsText, TextLoaderManager::GetText(TextIds::Flags, true));
  if (HarborManager* harbor = HarborManager::Instance()) harbor->MoveCameraInPosition(CameraPosition::Default);
}

bool CustomizeInterface::ScreenActions(const std::string& name) {
  const char* screen = name == "CustomizeTextButton"    ? "CustomizeTextInterface"
                       : name == "CustomizePaintButton" ? "CustomizePaintInterface"
                       : name == "CustomizeFlagsButton" ? "CustomizeFlagsInterface"
                                                        : nullptr;
  // An unknown name is turned down before the tap sound and the load, so no null name reaches
  // LoadInterface.
  if (!screen) return false;
  Tap();
  LoadInterface(screen);
  return true;
}
