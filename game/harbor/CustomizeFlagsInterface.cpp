/*
 * Browses the flags with the slot index as the enum value, showing each on the ship as it comes
 * up. SlotChanged and Discard both choose a flag, show it through ShowFlag and then let
 * DisableFlagButtons decide whether it is stored at once or offered for sale. Buying goes through
 * EditorActions, which pays, adds the flag to the owned ones and stores the livery.
 */
#include "game/harbor/CustomizeFlagsInterface.h"

#include "engine/core/GameObject.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldVisitor.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/harbor/HarborManager.h"
#include "game/missions/NumberText.h"
#include "game/screens/ScreenParts.h"
#include "game/text/TextLoaderManager.h"

REGISTER_COMPONENT(CustomizeFlagsInterface);

void CustomizeFlagsInterface::Fields(engine::FieldVisitor& v) {
  CustomizeEditor::Fields(v);
  v.Field("flagImage", flagImage);
  v.Field("flagName", flagName);
  v.Field("applyText", applyText);
  v.Field("discardText", discardText);
  v.Field("flagPriceText", flagPriceText);
  v.Field("applyFlagButton", applyFlagButton);
  v.Field("discardFlagButton", discardFlagButton);
}

void CustomizeFlagsInterface::Start() {
  CustomizeEditor::Start();
  SetText(applyText, TextLoaderManager::GetText(TextIds::Apply, true));
  SetText(discardText, TextLoaderManager::GetText(TextIds::Discard, true));
  SetText(flagPriceText, NumberText::Grouped(flagPrice));
  // Shows the stored flag and sets the slot to match it. It has to follow the base Start, which
  // loads the livery and sets slotsNumber for the slot label.
  Discard();
}

int CustomizeFlagsInterface::Slots() const { return EnumCount<FlagsEnum>(); }

void CustomizeFlagsInterface::Discard() {
  working = boatUpgradeVisual;
  flagCurrent = boatUpgradeVisual.currentFlag;
  // The slot follows the flag, so the arrows go on from the stored flag and not from the one last
  // looked at.
  intCurrentSlot = int(flagCurrent);
  ShowFlag();
  DisableFlagButtons();
}

void CustomizeFlagsInterface::SlotChanged() {
  flagCurrent = FlagsEnum(intCurrentSlot);
  ShowFlag();
  DisableFlagButtons();
}

void CustomizeFlagsInterface::ShowFlag() {
  working.currentFlag = flagCurrent;
  Preview();
  if (flagImage) flagImage->SetSprite("FlagsSprites/" + std::string(EnumName(flagCurrent)));
  SetText(flagName, std::string(EnumName(flagCurrent)));
  SetText(slotText, std::to_string(intCurrentSlot + 1) + " / " + std::to_string(slotsNumber));
  if (HarborManager* harbor = HarborManager::Instance()) harbor->MoveCameraInPosition(CameraPosition::Flag);
}

// A flag the ship owns flies at once; another waits to be bought.
void CustomizeFlagsInterface::DisableFlagButtons() {
  const bool owned = boatUpgradeVisual.OwnedFlag(flagCurrent);
  // Storing happens only when the flag differs from the stored one, so a call after Discard or a
  // purchase does not save again. Passing an owned flag makes it the stored one: from owned 0 over
  // unowned 1 to owned 2, a later Discard returns to 2, while from 1 it would have returned to 0.
  if (owned && boatUpgradeVisual.currentFlag != flagCurrent) {
    working = boatUpgradeVisual;
    working.currentFlag = flagCurrent;
    Store();
  }
  SetActive(applyFlagButton, !owned);
  SetActive(discardFlagButton, !owned);
}

bool CustomizeFlagsInterface::EditorActions(const std::string& name) {
  if (name == "ApplyFlagButton") {
    Tap();
    // A second tap finds the flag owned and charges nothing.
    if (boatUpgradeVisual.OwnedFlag(flagCurrent) || !Pay(flagPrice)) return true;
    working = boatUpgradeVisual;
    working.currentFlag = flagCurrent;
    working.AddFlag(flagCurrent);
    Store();
    DisableFlagButtons();
  } else if (name == "DiscardFlagButton") {
    Tap();
    Discard();
  } else {
    return false;
  }
  return true;
}
