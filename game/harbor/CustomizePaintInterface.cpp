/*
 * Edits the hull colours one material slot at a time. SlotChanged loads the slot's colour into the
 * picker, and each pick goes through BodyColorChange into working and onto the ship. The picked
 * flag records that a colour is waiting to be paid for; EditorActions stores it and clears the
 * flag.
 */
#include "game/harbor/CustomizePaintInterface.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldVisitor.h"
#include "engine/ui/ColorPicker.h"
#include "engine/ui/Text.h"
#include "game/harbor/EditorControls.h"
#include "game/harbor/HarborManager.h"
#include "game/missions/NumberText.h"
#include "game/screens/ScreenParts.h"
#include "game/text/TextLoaderManager.h"

REGISTER_COMPONENT(CustomizePaintInterface);

void CustomizePaintInterface::Fields(engine::FieldVisitor& v) {
  CustomizeEditor::Fields(v);
  v.Field("colorPicker", colorPicker);
  v.Field("applyText", applyText);
  v.Field("applyColorPriceText", applyColorPriceText);
  v.Field("buyColorTextButton", buyColorTextButton);
  v.Field("coinsSymbolImage", coinsSymbolImage);
}

void CustomizePaintInterface::Start() {
  CustomizeEditor::Start();
  if (HarborManager* harbor = HarborManager::Instance()) harbor->MoveCameraInPosition(CameraPosition::Default);
  SetText(applyText, TextLoaderManager::GetText(TextIds::Apply, true));
  SetText(applyColorPriceText, NumberText::Grouped(colorTextPrice));
  Preview();
  SlotChanged();
}

void CustomizePaintInterface::OnDestroy() {
  if (colorPicker) colorPicker->onColorChanged.RemoveAll(this);
  CustomizeEditor::OnDestroy();
}

// At least 1 even without colours, because the arrow code divides by the slot count. Slot 0 may
// then have no colour behind it, which is why the users of the index check it against the size.
int CustomizePaintInterface::Slots() const { return std::max<int>(1, int(working.bodyColor.size())); }

void CustomizePaintInterface::SlotChanged() {
  SetText(slotText, TextLoaderManager::GetText(TextIds::Slot, true) + " " + std::to_string(intCurrentSlot + 1));
  BindPicker();
  DisableButtons(false);
}

void CustomizePaintInterface::BindPicker() {
  if (!colorPicker) return;
  // The listener is off while the slot's colour is set, so that loading it cannot reach
  // BodyColorChange and count as a pick. It also keeps the screen from being added twice as slots
  // change.
  colorPicker->onColorChanged.RemoveAll(this);
  if (size_t(intCurrentSlot) < working.bodyColor.size()) {
    const CustomColor& c = working.bodyColor[size_t(intCurrentSlot)];
    colorPicker->SetHsvFromRgb({c.r, c.g, c.b, 1});
  }
  colorPicker->onColorChanged.Add(this, [this](engine::Color color) { BodyColorChange(color); });
}

void CustomizePaintInterface::BodyColorChange(engine::Color color) {
  if (size_t(intCurrentSlot) >= working.bodyColor.size()) return;
  working.bodyColor[size_t(intCurrentSlot)] = ClampedColor(color, 1);
  Preview();
  DisableButtons(true);
}

void CustomizePaintInterface::DisableButtons(bool val) {
  picked = val;
  DimApply(buyColorTextButton, {coinsSymbolImage.get(), applyText ? applyText->gameObject() : nullptr,
                                applyColorPriceText ? applyColorPriceText->gameObject() : nullptr},
           val);
}

bool CustomizePaintInterface::EditorActions(const std::string& name) {
  if (name != "ApplyTextColorButton") return false;
  Tap();
  // A second tap finds the colour applied and charges nothing.
  if (!picked || !Pay(colorTextPrice)) return true;
  // This writes the whole working livery, yet only the current slot can differ: moving to another
  // slot first discards what was not applied. One price therefore pays for one colour.
  Store();
  DisableButtons(false);
  return true;
}
