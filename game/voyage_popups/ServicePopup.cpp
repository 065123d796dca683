/*
 * Sells whole units of what the ship lacks for coins and glides its gauge afterwards. Subclasses
 * supply the level, the unit price, the widgets and the delivery; Refresh turns these into the
 * stored offer, and BuyPressed charges exactly that offer, so Refresh has to run again after coins
 * or level change. Update then moves the bar towards the new level.
 */
#include "game/voyage_popups/ServicePopup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/resources/FieldVisitor.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/GameStatusTracker.h"
#include "game/missions/NumberText.h"
#include "game/screens/AssetsLoaderManager.h"
#include "game/screens/MyButton.h"
#include "game/screens/ScreenParts.h"
#include "game/text/TextLoaderManager.h"
#include "game/voyage_popups/ServiceTexts.h"

void ServicePopup::Fields(engine::FieldVisitor& v) {
  v.Field("yourCoinsText", yourCoinsText);
  v.Field("totalMoneyText", totalMoneyText);
  v.Field("noticeText", noticeText);
  v.Field("animateSliderTime", animateSliderTime);
}

void ServicePopup::Start() {
  GenericPopup::Start();
  SetText(yourCoinsText, TextLoaderManager::Upper(TextIds::YourCoins));
  ShowNotice("");
  Refresh(false);
}

// The gap is cut to whole units, so 99.4 of 100 counts as nothing missing. A full gauge or a gap
// that is not finite also gives 0.
int ServicePopup::Missing(float current, float maximum) {
  const float missing = maximum - current;
  return std::isfinite(missing) && missing > 0 ? int(missing) : 0;
}

// With 250 coins at 100 a unit and 5.5 missing, the offer is min(2, 5) = 2. A price of zero or
// less returns before the division, and negative coins count as none.
int ServicePopup::Offer(int coins, int pricePerUnit, float current, float maximum) {
  if (pricePerUnit <= 0) return 0;
  return std::min(std::max(coins, 0) / pricePerUnit, Missing(current, maximum));
}

void ServicePopup::Refresh(bool animate) {
  float current = 0, maximum = 0;
  const bool ship = Level(current, maximum);
  const int coins = GameStatus()->TotalCoins();
  units_ = ship ? Offer(coins, PricePerUnit(), current, maximum) : 0;
  totalPrice = PricePerUnit() * units_;
  const bool missing = ship && Missing(current, maximum) > 0;
  // The button stays live when something is missing but unaffordable, since that press is what
  // leads to the coin shop.
  if (MyButton* buy = BuyButton()) buy->SetInteractable(missing);
  if (engine::ui::Text* price = PriceText()) price->SetText(NumberText::Grouped(totalPrice));
  SetText(totalMoneyText, NumberText::Grouped(coins));
  // Say at once why the offer is empty rather than letting a press look broken.
  ShowNotice(missing && units_ == 0 ? TextOrDefault("NotEnoughCoins", "NOT ENOUGH COINS") : "");
  if (engine::ui::Slider* bar = Bar()) {
    sliderValDefault = bar->value();
    // When gliding, the bar keeps its old value here and Update starts from it.
    if (!animate) bar->SetValueWithoutNotify(Target());
  }
  animating_ = animate;
}

float ServicePopup::Target() const {
  float current = 0, maximum = 0;
  // Written as a negation so that a NaN maximum is turned away too, along with zero and negative
  // ones.
  if (!Level(current, maximum) || !(maximum > 0)) return 0;
  return std::clamp(current / maximum, 0.f, 1.f);
}

float ServicePopup::ShownBar() const {
  engine::ui::Slider* bar = Bar();
  return bar ? bar->value() : 0;
}

// animateSliderTime is the time for a whole bar, so at 1 a rise of 0.3 takes 0.3 seconds; zero or
// less jumps in one frame.
void ServicePopup::Update() {
  engine::ui::Slider* bar = Bar();
  if (!animating_ || !bar) return;
  // Menus run on real time: the voyage is paused underneath.
  const float step = animateSliderTime > 0 ? engine::Time::unscaledDeltaTime() / animateSliderTime : 1;
  const float target = Target();
  const float value = bar->value();
  // Clamping lands exactly on the target, which lets the comparison below end the glide.
  const float next = value < target ? std::min(target, value + step) : std::max(target, value - step);
  bar->SetValueWithoutNotify(next);
  sliderValDefault = next;
  animating_ = next != target;
}

void ServicePopup::BuyPressed() {
  GameStatusTracker* status = GameStatus();
  // The balance is read again because it may have dropped since the offer was worked out.
  if (units_ <= 0 || status->TotalCoins() < totalPrice) {
    OpenShop();
    return;
  }
  status->SetTotalCoins(status->TotalCoins() - totalPrice);
  Deliver(units_);
  // Saved after both payment and delivery, so the store never holds one without the other.
  status->SaveGameStatus(false);
  Refresh(true);
}

void ServicePopup::ShowNotice(const std::string& message) {
  if (auto* notice = noticeText.get()) {
    notice->SetText(message);
    notice->gameObject()->SetActive(!message.empty());
  }
}

void ServicePopup::OpenShop() {
  engine::Log::Info(gameObject()->name() + ": not enough coins, opening the coin shop");
  ShowNotice(TextOrDefault("NotEnoughCoins", "NOT ENOUGH COINS"));
  if (engine::Resources::HasTemplate("Popups/CoinsShopPopup")) AssetsLoader()->Load("CoinsShopPopup", nullptr);
}
