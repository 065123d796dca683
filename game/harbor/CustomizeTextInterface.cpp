/*
 * Edits the hull word and its colour as two separate purchases on one slot. Typing goes through
 * WordChanged into working and onto the ship, and the end of an edit goes through WordEdited,
 * which decides whether the word buttons show. Picking goes through TextColorChange, which sets
 * colorPicked. EditorActions compares working with the stored livery, pays, and stores the one
 * part that was bought while the other stays pending.
 */
#include "game/harbor/CustomizeTextInterface.h"

#include "engine/core/GameObject.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldVisitor.h"
#include "engine/ui/ColorPicker.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/harbor/EditorControls.h"
#include "game/harbor/HarborManager.h"
#include "game/harbor/HullWord.h"
#include "game/missions/NumberText.h"
#include "game/screens/ScreenParts.h"
#include "game/text/TextLoaderManager.h"

REGISTER_COMPONENT(CustomizeTextInterface);

void CustomizeTextInterface::Fields(engine::FieldVisitor& v) {
  CustomizeEditor::Fields(v);
  v.Field("colorPicker", colorPicker);
  v.Field("inputField", inputField);
  v.Field("hintText", hintText);
  v.Field("discardText", discardText);
  v.Field("applyColorTextText", applyColorTextText);
  v.Field("applyText", applyText);
  v.Field("applyColorPriceText", applyColorPriceText);
  v.Field("changeTextPriceText", changeTextPriceText);
  v.Field("buyColorTextButton", buyColorTextButton);
  v.Field("buyTextButton", buyTextButton);
  v.Field("discardTextButton", discardTextButton);
  v.Field("coinsSymbolImage", coinsSymbolImage);
}

void CustomizeTextInterface::Start() {
  CustomizeEditor::Start();
  if (HarborManager* harbor = HarborManager::Instance()) harbor->MoveCameraInPosition(CameraPosition::Body);
  SetText(applyText, TextLoaderManager::GetText(TextIds::Apply, true));
  SetText(discardText, TextLoaderManager::GetText(TextIds::Discard, true));
  SetText(applyColorTextText, TextLoaderManager::GetText(TextIds::ColorText, true));
  SetText(applyColorPriceText, NumberText::Grouped(colorTextPrice));
  SetText(changeTextPriceText, NumberText::Grouped(changeTextPrice));
  if (inputField) {
    inputField->SetCharacterLimit(int(HullWord::maxLength));
    // WordChanged follows the typing for the hint and the preview; WordEdited runs at the end of
    // the edit, so the apply and discard buttons wait until then.
    inputField->onValueChanged.Add(this, [this](const std::string& w) { WordChanged(w); });
    inputField->onEndEdit.Add(this, [this](const std::string& w) { WordEdited(w); });
  }
  Preview();
  SlotChanged();
}

// The editor is there to type: the keyboard comes up as soon as the screen takes taps.
void CustomizeTextInterface::EnableButtons() {
  CustomizeEditor::EnableButtons();
  if (inputField) inputField->ActivateInputField();
}

void CustomizeTextInterface::OnDestroy() {
  // The listeners capture this screen, so they are removed before it goes.
  if (inputField) {
    inputField->onValueChanged.RemoveAll(this);
    inputField->onEndEdit.RemoveAll(this);
  }
  if (colorPicker) colorPicker->onColorChanged.RemoveAll(this);
  CustomizeEditor::OnDestroy();
}

// Points into working.textBody and is null when the ship has no word there. Assigning to that
// vector can move its elements, so call Slot() again afterwards and do not keep the old pointer.
TextBodyProperties* CustomizeTextInterface::Slot() {
  return size_t(intCurrentSlot) < working.textBody.size() ? &working.textBody[size_t(intCurrentSlot)] : nullptr;
}

const TextBodyProperties* CustomizeTextInterface::StoredSlot() const {
  const auto& texts = boatUpgradeVisual.textBody;
  return size_t(intCurrentSlot) < texts.size() ? &texts[size_t(intCurrentSlot)] : nullptr;
}

void CustomizeTextInterface::SlotChanged() {
  SetText(slotText, TextLoaderManager::GetText(TextIds::Text, true) + " " + std::to_string(intCurrentSlot + 1));
  // Set without notifying, so that loading a slot is not taken for typing.
  if (inputField) inputField->SetTextWithoutNotify(Slot() ? Slot()->word : "");
  SetText(hintText, "");
  ShowWordButtons(false);
  if (colorPicker) {
    colorPicker->onColorChanged.RemoveAll(this);
    if (const TextBodyProperties* slot = Slot()) {
      const CustomColor& c = slot->colorWord;
      constexpr float scale = TextBodyProperties::kWordColorScale;
      // The stored channels are scaled by kWordColorScale and the picker works in [0, 1], so this
      // undoes the scaling that ClampedColor applies in TextColorChange.
      colorPicker->SetHsvFromRgb({c.r / scale, c.g / scale, c.b / scale, 1});
    }
    colorPicker->onColorChanged.Add(this, [this](engine::Color color) { TextColorChange(color); });
  }
  DisableColorButtons(false);
  if (HarborManager* harbor = HarborManager::Instance()) harbor->MoveCameraInPosition(CameraPosition::Body);
}

void CustomizeTextInterface::WordChanged(const std::string& word) {
  const HullWord::Verdict verdict = HullWord::Check(word);
  SetText(hintText, HullWord::Hint(verdict));
  TextBodyProperties* slot = Slot();
  // A refused word only changes the hint. The slot and the ship keep the last word that passed,
  // which WordEdited puts back into the field when the edit ends.
  if (!slot || verdict != HullWord::Verdict::Fine) return;
  slot->word = word;
  Preview();
}

void CustomizeTextInterface::WordEdited(const std::string& word) {
  const TextBodyProperties* stored = StoredSlot();
  const bool fine = HullWord::Check(word) == HullWord::Verdict::Fine;
  if (!fine && inputField) inputField->SetTextWithoutNotify(Slot() ? Slot()->word : "");
  // Compares the word in the slot, not the typed one. Typing the stored word again, or ending on a
  // refused one with nothing else changed, therefore leaves the buttons hidden.
  ShowWordButtons(stored && Slot() && Slot()->word != stored->word);
}

void CustomizeTextInterface::TextColorChange(engine::Color color) {
  TextBodyProperties* slot = Slot();
  if (!slot) return;
  slot->colorWord = ClampedColor(color, TextBodyProperties::kWordColorScale);
  Preview();
  DisableColorButtons(true);
}

void CustomizeTextInterface::ShowWordButtons(bool val) {
  SetActive(buyTextButton, val);
  SetActive(discardTextButton, val);
}

void CustomizeTextInterface::DisableColorButtons(bool val) {
  colorPicked = val;
  DimApply(buyColorTextButton, {coinsSymbolImage.get(), applyColorTextText ? applyColorTextText->gameObject() : nullptr,
                                applyColorPriceText ? applyColorPriceText->gameObject() : nullptr},
           val);
}

// Each apply stores only its own part: the word keeps the stored colour and the
// colour the stored word.
bool CustomizeTextInterface::EditorActions(const std::string& name) {
  TextBodyProperties* slot = Slot();
  if (name == "ApplyTextButton") {
    Tap();
    const TextBodyProperties* stored = StoredSlot();
    // Pay stands last so that a missing slot or an unchanged word ends the test before any credits
    // are taken. After a purchase the two words are equal, so a second tap charges nothing.
    if (!slot || !stored || slot->word == stored->word || !Pay(changeTextPrice)) return true;
    // Both values are copied out first, because the next assignment overwrites the slot they are
    // read from.
    const std::string word = slot->word;
    const CustomColor color = slot->colorWord;
    working.textBody = boatUpgradeVisual.textBody;
    Slot()->word = word;
    Store();
    // The pending colour goes back only after Store. With A in red stored and B in blue being
    // edited, applying the word stores B in red and leaves blue in working; colorPicked is
    // untouched, so blue can still be bought.
    Slot()->colorWord = color;
    ShowWordButtons(false);
  } else if (name == "ApplyTextColorButton") {
    Tap();
    if (!slot || !colorPicked || !Pay(colorTextPrice)) return true;
    const CustomColor color = slot->colorWord;
    const std::string word = slot->word;
    working.textBody = boatUpgradeVisual.textBody;
    Slot()->colorWord = color;
    Store();
    // The same in reverse: an unpaid word returns to working after the colour is stored, and its
    // buttons stay as they were.
    Slot()->word = word;
    DisableColorButtons(false);
  } else if (name == "DiscardTextButton") {
    Tap();
    // Only the word goes back to the stored one; a colour picked but not applied stays in the
    // preview. Leaving with Back drops both through Discard.
    if (slot && StoredSlot()) slot->word = StoredSlot()->word;
    Preview();
    if (inputField) inputField->SetTextWithoutNotify(Slot() ? Slot()->word : "");
    ShowWordButtons(false);
  } else {
    return false;
  }
  return true;
}
