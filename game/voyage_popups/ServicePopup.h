#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "game/screens/GenericPopup.h"

namespace engine::ui {
class Slider;
class Text;
}  // namespace engine::ui
class MyButton;

// What the refuel and repair points share: they sell whole units of something the
// ship is missing for coins, as many as the player can pay, and show the gauge
// gliding up after a purchase.
class ServicePopup : public GenericPopup {
 public:
  engine::Ref<engine::ui::Text> yourCoinsText, totalMoneyText, noticeText;
  int totalPrice = 0;
  float sliderValDefault = 0;
  float animateSliderTime = 1;

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;
  void Update() override;

  // Works out the offer again and shows it; the gauge glides when `animate`.
  void Refresh(bool animate);
  // Buys the offer. With nothing affordable though something is missing, the player
  // is sent to the coin shop instead: a purchase of nothing is no purchase.
  void BuyPressed();

  // The whole units on offer: what is missing, cut to what the coins pay for.
  static int Offer(int coins, int pricePerUnit, float current, float maximum);
  static int Missing(float current, float maximum);

  int OfferedUnits() const { return units_; }
  float ShownBar() const;

 protected:
  // The gauge's state, or false when there is no ship to serve.
  virtual bool Level(float& current, float& maximum) const = 0;
  virtual int PricePerUnit() const = 0;
  // Adds the units to the ship and stores its new state in the progress store.
  virtual void Deliver(int units) = 0;
  virtual engine::ui::Slider* Bar() const = 0;
  virtual MyButton* BuyButton() const = 0;
  virtual engine::ui::Text* PriceText() const = 0;

 private:
  void ShowNotice(const std::string& message);
  void OpenShop();
  float Target() const;

  int units_ = 0;
  bool animating_ = false;
};
