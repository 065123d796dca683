/*
 * Fits ServicePopup to the hull: units are points of life, priced by pricePerDamage, and the
 * protected overrides supply the level and widgets the base works with.
 */
#pragma once
#include "engine/core/Ref.h"
#include "game/voyage_popups/ServicePopup.h"

// The repair point: hull life for coins, up to an intact hull.
class RepairPopup : public ServicePopup {
 public:
  engine::Ref<engine::ui::Text> serviceText, damageText, repairText, priceToRepairText;
  engine::Ref<MyButton> repairButton;
  engine::Ref<engine::ui::Slider> damageBar;
  // Reaches the base through PricePerUnit; 5000 holds unless the field visitor sets another value.
  int pricePerDamage = 5000;

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;
  void PerformClickActionsPopup(engine::GameObject* button, int id) override;
  int damagesVal() const { return OfferedUnits(); }

 protected:
  // Fills both outputs only when it returns true.
  bool Level(float& current, float& maximum) const override;
  int PricePerUnit() const override { return pricePerDamage; }
  void Deliver(int units) override;
  engine::ui::Slider* Bar() const override { return damageBar.get(); }
  MyButton* BuyButton() const override { return repairButton.get(); }
  engine::ui::Text* PriceText() const override { return priceToRepairText.get(); }
};
