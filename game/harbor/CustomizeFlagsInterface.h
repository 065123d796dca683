#pragma once
#include "game/core/enums/FlagsEnum.h"
#include "game/harbor/CustomizeEditor.h"

namespace engine::ui {
class Image;
}

// The 30 flags: a flag the ship owns flies at once for free, another is bought for
// 70 credits; flags are owned per ship.
class CustomizeFlagsInterface : public CustomizeEditor {
 public:
  static constexpr int flagPrice = 70;

  engine::Ref<engine::ui::Image> flagImage;
  engine::Ref<engine::ui::Text> flagName;
  engine::Ref<engine::ui::Text> applyText;
  engine::Ref<engine::ui::Text> discardText;
  engine::Ref<engine::ui::Text> flagPriceText;
  engine::Ref<engine::GameObject> applyFlagButton;
  engine::Ref<engine::GameObject> discardFlagButton;
  FlagsEnum flagCurrent = FlagsEnum::Tarvik;

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;

 protected:
  bool EditorActions(const std::string& name) override;
  int Slots() const override;
  void LeavingSlot() override {}
  void SlotChanged() override;
  void Discard() override;

 private:
  void ShowFlag();
  void DisableFlagButtons();
};
