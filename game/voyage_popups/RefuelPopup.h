/*
 * Fits ServicePopup to fuel: the protected overrides supply the tank level, unit price and
 * widgets, and liters() passes on the base's count of units offered.
 */
#pragma once
#include "engine/core/Ref.h"
#include "game/voyage_popups/ServicePopup.h"

// The refuel point: fuel for coins, up to a full tank.
class RefuelPopup : public ServicePopup {
 public:
  engine::Ref<engine::ui::Text> serviceText, fuelText, refillText, priceToRefuelText;
  engine::Ref<MyButton> refuelButton;
  engine::Ref<engine::ui::Slider> fuelBar;
  // Reaches the base through PricePerUnit; 80 holds unless the field visitor sets another value.
  int pricePerFuel = 80;

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;
  void PerformClickActionsPopup(engine::GameObject* button, int id) override;
  int liters() const { return OfferedUnits(); }

 protected:
  bool Level(float& current, float& maximum) const override;
  int PricePerUnit() const override { return pricePerFuel; }
  void Deliver(int units) override;
  // This and the two getters below lend pointers that the Refs keep track of.
  engine::ui::Slider* Bar() const override { return fuelBar.get(); }
  MyButton* BuyButton() const override { return refuelButton.get(); }
  engine::ui::Text* PriceText() const override { return priceToRefuelText.get(); }
};
