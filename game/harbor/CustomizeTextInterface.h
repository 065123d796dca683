#pragma once
#include "engine/math/Color.h"
#include "game/harbor/CustomizeEditor.h"

namespace engine::ui {
class ColorPicker;
class InputField;
}  // namespace engine::ui

// The word on the hull and its colour: typing shows the word on the hull at once;
// applying it costs 50 credits, applying a colour 20. A word the hull cannot show is
// refused with a hint; an empty word clears the hull.
class CustomizeTextInterface : public CustomizeEditor {
 public:
  static constexpr int colorTextPrice = 20;
  static constexpr int changeTextPrice = 50;

  engine::Ref<engine::ui::ColorPicker> colorPicker;
  engine::Ref<engine::ui::InputField> inputField;
  engine::Ref<engine::ui::Text> hintText;
  engine::Ref<engine::ui::Text> discardText;
  engine::Ref<engine::ui::Text> applyColorTextText;
  engine::Ref<engine::ui::Text> applyText;
  engine::Ref<engine::ui::Text> applyColorPriceText;
  engine::Ref<engine::ui::Text> changeTextPriceText;
  engine::Ref<engine::GameObject> buyColorTextButton;
  engine::Ref<engine::GameObject> buyTextButton;
  engine::Ref<engine::GameObject> discardTextButton;
  engine::Ref<engine::GameObject> coinsSymbolImage;
  bool colorPicked = false;

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;
  void OnDestroy() override;
  void EnableButtons() override;

  void TextColorChange(engine::Color color);
  void WordChanged(const std::string& word);
  void WordEdited(const std::string& word);

 protected:
  bool EditorActions(const std::string& name) override;
  int Slots() const override { return 1; }
  void SlotChanged() override;

 private:
  TextBodyProperties* Slot();
  const TextBodyProperties* StoredSlot() const;
  void ShowWordButtons(bool val);
  void DisableColorButtons(bool val);
};
