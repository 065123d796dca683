#pragma once
#include "engine/math/Color.h"
#include "game/harbor/CustomizeEditor.h"

namespace engine::ui {
class ColorPicker;
class Image;
}  // namespace engine::ui

// Hull paint: one colour per hull material slot from the HSV picker, 30 credits an
// applied colour. Apply is offered only for a colour picked and not yet applied.
class CustomizePaintInterface : public CustomizeEditor {
 public:
  static constexpr int colorTextPrice = 30;

  engine::Ref<engine::ui::ColorPicker> colorPicker;
  engine::Ref<engine::ui::Text> applyText;
  engine::Ref<engine::ui::Text> applyColorPriceText;
  engine::Ref<engine::GameObject> buyColorTextButton;
  engine::Ref<engine::GameObject> coinsSymbolImage;
  bool picked = false;

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;
  void OnDestroy() override;

  void BodyColorChange(engine::Color color);

 protected:
  bool EditorActions(const std::string& name) override;
  int Slots() const override;
  void SlotChanged() override;

 private:
  void BindPicker();
  void DisableButtons(bool val);
};
