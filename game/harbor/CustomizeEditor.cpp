/*
 * Keeps two copies of a ship's livery: boatUpgradeVisual as stored and working as edited. Start
 * fits the stored one to the ship and copies it; subclasses then change working and call Preview,
 * Store makes working the stored livery, and Discard goes the other way.
 */
#include "game/harbor/CustomizeEditor.h"

#include "engine/core/GameObject.h"
#include "engine/resources/FieldVisitor.h"
#include "game/core/GameStatusTracker.h"
#include "game/harbor/HarborManager.h"
#include "game/screens/ScreenParts.h"
#include "game/ship/BoatVisual.h"

void CustomizeEditor::Fields(engine::FieldVisitor& v) {
  CustomizeScreen::Fields(v);
  v.Field("slotText", slotText);
  v.Field("arrowLeft", arrowLeft);
  v.Field("arrowRight", arrowRight);
}

void CustomizeEditor::Start() {
  CustomizeScreen::Start();
  GameStatusTracker* status = GameStatus();
  if (const UpgradeVisual* stored = status->GetMyBoatVisualUpgrade(status->SelectedBoat())) boatUpgradeVisual = *stored;
  // Must come before the copy into working, so that both copies have the same colours and words in
  // the same order and one slot index fits both. Slots() comes last, since an editor may count the
  // entries of working.
  NormalizeLivery();
  working = boatUpgradeVisual;
  slotsNumber = Slots();
  SetActive(arrowLeft, slotsNumber > 1);
  SetActive(arrowRight, slotsNumber > 1);
}

BoatVisual* CustomizeEditor::Visual() const {
  HarborManager* harbor = HarborManager::Instance();
  return harbor ? harbor->GetBoatVisual() : nullptr;
}

// One colour per hull material and one word per hull word of the ship: what is missing
// is taken from the ship as it shows now, what is too much is dropped.
void CustomizeEditor::NormalizeLivery() {
  BoatVisual* visual = Visual();
  if (!visual) return;
  std::vector<CustomColor> colors = visual->BodyColors();
  // A ship with 3 materials and 2 stored colours keeps its own third colour; with 5 stored, the
  // last two are dropped.
  for (size_t k = 0; k < colors.size() && k < boatUpgradeVisual.bodyColor.size(); ++k)
    colors[k] = boatUpgradeVisual.bodyColor[k];
  boatUpgradeVisual.bodyColor = colors;
  // Words are matched by textPosition and not by index, so the ship's order wins; of two stored
  // words with the same position the later one is kept.
  std::vector<TextBodyProperties> texts = visual->DefaultTexts();
  for (TextBodyProperties& text : texts)
    for (const TextBodyProperties& stored : boatUpgradeVisual.textBody)
      if (stored.textPosition == text.textPosition) text = stored;
  boatUpgradeVisual.textBody = texts;
  if (boatUpgradeVisual.ownedFlags.empty()) boatUpgradeVisual.ownedFlags = {FlagsEnum::Tarvik};
}

void CustomizeEditor::Preview() {
  if (BoatVisual* visual = Visual()) visual->UpdateVisualUpgrades(working);
}

void CustomizeEditor::Store() {
  GameStatusTracker* status = GameStatus();
  boatUpgradeVisual = working;
  status->SetMyBoatVisualUpgrade(boatUpgradeVisual);
  status->SaveGameStatus(false);
}

void CustomizeEditor::Discard() {
  working = boatUpgradeVisual;
  Preview();
}

bool CustomizeEditor::ScreenActions(const std::string& name) {
  if (name == "LeftArrow" || name == "RightArrow") {
    Tap();
    LeavingSlot();
    const int step = name == "LeftArrow" ? -1 : 1;
    // The remainder of a negative number is negative in C++, so slotsNumber is added before the
    // second remainder. With 4 slots, left from 0 gives (-1 + 4) % 4 = 3 and right from 3 gives 0.
    // slotsNumber must not be 0.
    intCurrentSlot = ((intCurrentSlot + step) % slotsNumber + slotsNumber) % slotsNumber;
    SlotChanged();
    return true;
  }
  return EditorActions(name);
}
