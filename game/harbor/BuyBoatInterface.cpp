/*
 * Runs the ship yard around one cursor: a category, an index into its ships, and the ship found
 * there. Start builds the lists from the saved selection; after that, NextBoat moves the cursor,
 * puts the ship on the water and refreshes figures, buttons and new-ship marks. A purchase takes
 * the price, has BuyBoatManager record the ship, then selects it and leaves for the harbor menu.
 * During that transition the selected ship returns to the water.
 */
#include "game/harbor/BuyBoatInterface.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldVisitor.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundLoaderManager.h"
#include "game/core/EnumField.h"
#include "game/core/GameManager.h"
#include "game/core/GameStatusTracker.h"
#include "game/core/GeneralFunctions.h"
#include "game/harbor/BuyBoatManager.h"
#include "game/harbor/HarborManager.h"
#include "game/missions/NumberText.h"
#include "game/online/GameServices.h"
#include "game/screens/AssetsLoaderManager.h"
#include "game/screens/ScreenParts.h"
#include "game/ship/BoatCharacteristicList.h"
#include "game/text/TextLoaderManager.h"

REGISTER_COMPONENT(BuyBoatInterface);

namespace {

// The value arrives already in the player's units, while the gauge is a ratio worked out by the
// caller against its own full scale.
void Show(const BuyBoatInterface::BoatStats& stats, int value, const std::string& unit, float gauge) {
  SetText(stats.valueText, NumberText::Grouped(value));
  SetText(stats.valueUnitText, unit);
  if (stats.circleImage) stats.circleImage->SetFillAmount(gauge);
}

// Three significant digits without trailing zeros: 1.2345 becomes "1.23" and 2 becomes "2".
std::string ThreeDigits(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3g", value);
  return text;
}

}  // namespace

void BuyBoatInterface::BoatStats::Fields(engine::FieldVisitor& v) {
  v.Field("titleText", titleText);
  v.Field("valueText", valueText);
  v.Field("valueUnitText", valueUnitText);
  v.Field("circleImage", circleImage);
}

void BuyBoatInterface::Bar::Fields(engine::FieldVisitor& v) {
  v.Field("fill", fill);
  v.Field("name", name);
}

void BuyBoatInterface::CategoryButton::Fields(engine::FieldVisitor& v) {
  EnumField(v, "category", category);
  v.Field("categoryImage", categoryImage);
  v.Field("selectSprite", selectSprite);
  v.Field("unselectSprite", unselectSprite);
  v.Field("newBoatSymbol", newBoatSymbol);
  v.Field("label", label);
}

void BuyBoatInterface::Fields(engine::FieldVisitor& v) {
  v.Field("topSpeedChar", topSpeedChar);
  v.Field("rangeChar", rangeChar);
  v.Field("cargoChar", cargoCapacityChar);
  v.Field("lengthChar", lengthChar);
  v.Field("weightChar", weightChar);
  v.Field("earningsChar", earningsChar);
  v.Field("fuelBar", fuelBar);
  v.Field("damageBar", damageBar);
  v.Field("categoryButton", categoryButton);
  v.Field("coinsValueText", coinsValueText);
  v.Field("creditsValueText", creditsValueText);
  v.Field("xpValueText", xpValueText);
  v.Field("priceCoinsText", priceCoinsText);
  v.Field("priceCreditsText", priceCreditsText);
  v.Field("selectText", selectText);
  v.Field("shareText", shareText);
  v.Field("boatNameText", boatNameText);
  v.Field("buyCoinsBoatButton", buyCoinsBoatButton);
  v.Field("buyCreditsBoatButton", buyCreditsBoatButton);
  v.Field("selectBoatButton", selectBoatButton);
  v.Field("shareButton", shareButton);
  v.Field("statsHolder", statsHolder);
  v.Field("newBoatSymbol", newBoatSymbol);
  v.Field("noticeText", notice.text);
}

void BuyBoatInterface::Start() {
  RefreshTopBar();
  GameStatusTracker* status = GameStatus();
  allBoatNumber = EnumCount<BoatName>();
  currentBoat = status->SelectedBoat();
  currentCategory = status->GetBoatCategory();
  MarkCategory(currentCategory);
  boatCategorySort.clear();
  // This vector is indexed by int(category), so its entries must stand in the enum's numeric
  // order.
  for (BoatCategory c : {BoatCategory::Tanker, BoatCategory::Container, BoatCategory::Cruise})
    boatCategorySort.push_back({c, BoatCharacteristicList::GetBoats(c)});
  currentCategorySelected = int(currentCategory);
  const auto& list = boatCategorySort[size_t(currentCategorySelected)].boatName;
  const auto at = std::find(list.begin(), list.end(), currentBoat);
  // If the selected ship isn't in this list, the cursor goes to 0 but currentBoat keeps the
  // selected ship until NextBoat runs.
  intCurrentBoat = at == list.end() ? 0 : int(at - list.begin());
  SetTitles();
  RefreshBoatInfo();
  RefreshButtons();
  // A one-time request to open on another category. It waits until the lists exist, because
  // ChangeCategory searches them.
  if (status->buyBoatCategoryMissing) {
    ChangeCategory(status->boatCategoryMissing);
    status->buyBoatCategoryMissing = false;
  }
  NewBoatInCategoryToShow();
  NewBoatToShow();
}

void BuyBoatInterface::OnDestroy() {
  // Covers a screen destroyed before the transition reaches its middle; otherwise the event would
  // still hold a call into it.
  AssetsLoaderManager::onMiddleTransitionReached.Remove(this, &BuyBoatInterface::ShowSelectedBoat);
  GenericInterfaceController::OnDestroy();
}

void BuyBoatInterface::SetTitles() {
  SetText(topSpeedChar.titleText, TextLoaderManager::Upper(TextIds::TopSpeed));
  SetText(rangeChar.titleText, TextLoaderManager::Upper(TextIds::Range));
  SetText(cargoCapacityChar.titleText, TextLoaderManager::Upper(TextIds::Cargo));
  SetText(lengthChar.titleText, TextLoaderManager::Upper(TextIds::Length));
  SetText(weightChar.titleText, TextLoaderManager::Upper(TextIds::Weight));
  SetText(earningsChar.titleText, TextLoaderManager::Upper(TextIds::Earnings));
  SetText(selectText, TextLoaderManager::Upper(TextIds::Select));
  SetText(shareText, TextLoaderManager::Upper(TextIds::Share));
  SetText(fuelBar.name, TextLoaderManager::Upper(TextIds::Fuel));
  SetText(damageBar.name, TextLoaderManager::Upper(TextIds::Damage));
  // The category's enum name doubles as its text key, so renaming an enumerator changes the
  // lookup.
  for (CategoryButton& b : categoryButton) SetText(b.label, TextLoaderManager::GetText(EnumName(b.category), true));
}

void BuyBoatInterface::RefreshTopBar() {
  GameStatusTracker* status = GameStatus();
  SetText(coinsValueText, NumberText::Grouped(status->TotalCoins()));
  SetText(creditsValueText, NumberText::Grouped(status->TotalCredits()));
  SetText(xpValueText, NumberText::Grouped(status->TotalXP()));
}

void BuyBoatInterface::MarkCategory(BoatCategory category) {
  for (CategoryButton& b : categoryButton)
    if (b.categoryImage) b.categoryImage->SetSprite(b.category == category ? b.selectSprite : b.unselectSprite);
}

// Grows linearly with capacity inside the category. With capacities from 1000 to 5000, a ship of
// 2000 gets 1 + 1 / 4000 * 1000 = 1.25.
float BuyBoatInterface::EarningsFactor(const BoatCharacteristic& boat) {
  const int min = BoatCharacteristicList::GetMinCapacity(boat.boatCategory);
  const int max = BoatCharacteristicList::GetMaxCapacity(boat.boatCategory);
  // Equal capacities would divide by zero below.
  if (max == min) return minFactor;
  return minFactor + (maxFactor - minFactor) / float(max - min) * float(boat.cargoCapacity - min);
}

// Needs currentBoat and currentCategory to agree: the cargo unit and scale follow the category,
// the other figures the ship.
void BuyBoatInterface::RefreshBoatInfo() {
  const BoatCharacteristic& boat = BoatCharacteristicList::Get(currentBoat);
  priceInCredits = boat.price;
  SetText(priceCoinsText, NumberText::Grouped(boat.price));
  SetText(priceCreditsText, NumberText::Grouped(boat.price));
  std::string shipName(EnumName(currentBoat));
  std::replace(shipName.begin(), shipName.end(), '_', ' ');
  SetText(boatNameText, shipName);
  using GF = GeneralFunctions;
  // Speed and range convert both the ship's value and the full scale, so the circle hardly depends
  // on the unit system: 60 against 120 fills about half.
  Show(topSpeedChar, GF::GetSpeed(float(boat.topSpeed)), GF::GetSpeedUnit(),
       float(GF::GetSpeed(float(boat.topSpeed))) / float(GF::GetSpeed(topSpeedMax)));
  Show(rangeChar, GF::GetDistance(float(boat.range)), GF::GetDistanceUnit(),
       float(GF::GetDistance(float(boat.range))) / float(GF::GetDistance(rangeMax)));
  // Each category measures capacity on its own scale: 3500 half fills the circle of a cruise ship,
  // while a container ship needs 10000 for that.
  const float cargoScale = currentCategory == BoatCategory::Tanker      ? barrelMax
                           : currentCategory == BoatCategory::Container ? cargoMax
                                                                        : persMax;
  Show(cargoCapacityChar, boat.cargoCapacity, GF::GetCargoUnit(currentCategory), float(boat.cargoCapacity) / cargoScale);
  // Length and weight convert only the printed number; their gauges divide the raw values.
  Show(lengthChar, GF::GetAltitude(float(boat.length)), GF::GetAltitudeUnit(), float(boat.length) / lengthMax);
  Show(weightChar, GF::GetWeight(float(boat.weight)), GF::GetWeightUnit(), float(boat.weight) / weightMax);
  const float factor = EarningsFactor(boat);
  SetText(earningsChar.valueText, "x" + ThreeDigits(factor));
  SetText(earningsChar.valueUnitText, "");
  // The largest ship of a category fills 2 / 2.2 of the circle, about 0.91.
  if (earningsChar.circleImage) earningsChar.circleImage->SetFillAmount(factor / earningsMax);
}

void BuyBoatInterface::RefreshButtons() {
  GameStatusTracker* status = GameStatus();
  const bool owned = status->OwnedBoat(currentBoat);
  const bool forCredits = BoatCharacteristicList::Get(currentBoat).priceInCoins;
  // Exactly one of these three shows: select for an owned ship, otherwise the buy button chosen by
  // the ship's priceInCoins flag.
  SetActive(selectBoatButton, owned);
  SetActive(buyCoinsBoatButton, !owned && !forCredits);
  SetActive(buyCreditsBoatButton, !owned && forCredits);
  SetActive(shareButton, false);
  for (Bar* bar : {&fuelBar, &damageBar})
    if (bar->fill) bar->fill->transform()->parent()->gameObject()->SetActive(owned);
  // Life and fuel are read only for owned ships; the bars of the others were hidden just above.
  if (!owned) return;
  if (damageBar.fill) damageBar.fill->SetFillAmount(status->GetBoatLife(currentBoat) / GameStatusTracker::maxLife);
  if (fuelBar.fill) fuelBar.fill->SetFillAmount(status->GetBoatFuel(currentBoat) / GameStatusTracker::maxFuel);
}

// Opens the category at the first ship the player owns there. If that is the third in the list,
// the cursor becomes 2 and NextBoat(0) shows it without stepping.
void BuyBoatInterface::ChangeCategory(BoatCategory category) {
  MarkCategory(category);
  currentCategorySelected = int(category);
  const auto& list = boatCategorySort[size_t(currentCategorySelected)].boatName;
  GameStatusTracker* status = GameStatus();
  const auto owned = std::find_if(list.begin(), list.end(), [status](BoatName b) { return status->OwnedBoat(b); });
  // With none owned, BoatName{} is looked up like any other ship; if this category lacks it, the
  // cursor falls to 0 and NextBoat replaces it.
  currentBoat = owned != list.end() ? *owned : BoatName{};
  // Must precede NextBoat, whose refresh picks the cargo unit and scale by it.
  currentCategory = category;
  const auto at = std::find(list.begin(), list.end(), currentBoat);
  intCurrentBoat = at == list.end() ? 0 : int(at - list.begin());
  NextBoat(0);
}

// Wraps at both ends: with five ships, 4 + 1 becomes 0 and 0 - 1 becomes 4. An empty category
// changes nothing but boatNumber.
void BuyBoatInterface::NextBoat(int val) {
  const auto& list = boatCategorySort[size_t(currentCategorySelected)].boatName;
  boatNumber = int(list.size());
  if (boatNumber == 0) return;
  int index = intCurrentBoat + val;
  if (index >= boatNumber) index = 0;
  if (index < 0) index = boatNumber - 1;
  intCurrentBoat = index;
  currentBoat = list[size_t(index)];
  if (HarborManager* harbor = HarborManager::Instance()) harbor->InstantiateBoat(currentBoat, false);
  GameStatusTracker* status = GameStatus();
  // Sharing grants Cruise_Ship_2 without charge, and the ownership test stops a second grant. It
  // comes before RefreshButtons, so the ship counts as owned if it is the one on display. As no
  // visual is passed, BuyBoatManager also makes it the selected ship.
  if (status->ShareOnFacebook() && !status->OwnedBoat(BoatName::Cruise_Ship_2)) {
    GameManager::Instance()->BuyBoatManager()->BuyBoat(BoatName::Cruise_Ship_2, nullptr);
    status->SaveGameStatus(false);
  }
  SetActive(statsHolder, true);
  RefreshBoatInfo();
  RefreshButtons();
  // The category marks are counted first, because NewBoatToShow then marks the displayed ship as
  // seen.
  NewBoatInCategoryToShow();
  NewBoatToShow();
}

// All the tests come before the purse is touched, so a refused purchase takes no money.
void BuyBoatInterface::BuyBoat(bool coins) {
  GameStatusTracker* status = GameStatus();
  // A second tap on a ship just bought finds it owned and charges nothing.
  if (status->OwnedBoat(currentBoat)) return;
  const int price = BoatCharacteristicList::Get(currentBoat).price;
  // Without this, a zero price would give the ship away and a negative one would add money.
  if (price <= 0) return;
  if (coins) {
    if (status->TotalCoins() < price) return notice.NotEnough(true, this);
    status->SetTotalCoins(status->TotalCoins() - price);
  } else {
    // RefreshBoatInfo stored this price for the displayed ship, so it must run after each change
    // of currentBoat.
    if (status->TotalCredits() < priceInCredits) return notice.NotEnough(false, this);
    status->SetTotalCredits(status->TotalCredits() - priceInCredits);
  }
  // The house livery comes from the bought ship's own template, never from the one on
  // the water (a fast browse may not have reached it yet).
  GameManager::Instance()->BuyBoatManager()->BuyBoat(currentBoat, nullptr);
  // Has to follow the purchase, since SelectBoat ignores ships that aren't owned.
  SelectBoat();
  RefreshTopBar();
  NewBoatInCategoryToShow();
  NewBoatToShow();
}

void BuyBoatInterface::SelectBoat() {
  GameStatusTracker* status = GameStatus();
  if (!status->OwnedBoat(currentBoat)) return;
  DisableButtons();
  // After a purchase the count already includes the new ship, so buying a second one meets this
  // test at once.
  if (status->GetMyOwnedBoatNumber() == 2) GameServices::UnlockAchievement(AchievementNames::TryingNewThings);
  if (status->GetMyOwnedBoatNumber() == allBoatNumber) GameServices::UnlockAchievement(AchievementNames::ILikeShips);
  status->SetSelectedBoat(currentBoat);
  status->SaveGameStatus(false);
  BackToHarborMenu();
}

void BuyBoatInterface::BackToHarborMenu() {
  DisableButtons();
  // Subscribed before loading starts, so the middle of the transition can't be missed. A player
  // who leaves while browsing may have another ship on the water, and this brings the selected one
  // back.
  AssetsLoaderManager::onMiddleTransitionReached.Add(this, &BuyBoatInterface::ShowSelectedBoat);
  AssetsLoader()->Load("HarborInterface", LoadingType::Interface, InterfaceLoadingType::UseInterfaceAnimation, false);
}

void BuyBoatInterface::ShowSelectedBoat() {
  // Unsubscribing here limits the swap to one transition per exit.
  AssetsLoaderManager::onMiddleTransitionReached.Remove(this, &BuyBoatInterface::ShowSelectedBoat);
  if (HarborManager* harbor = HarborManager::Instance()) harbor->InstantiateBoat(GameStatus()->SelectedBoat(), false);
}

// Marks each category that still holds an unseen new ship. If the tracker reports nothing new, the
// counts stay 0 and all the marks go off.
void BuyBoatInterface::NewBoatInCategoryToShow() {
  GameStatusTracker* status = GameStatus();
  int tankers = 0, containers = 0, cruises = 0;
  if (status->NewBoatToShow()) {
    for (const NewBoats& b : status->NewBoatsName()) {
      if (b.seen) continue;
      (b.category == BoatCategory::Container ? containers : b.category == BoatCategory::Cruise ? cruises : tankers)++;
    }
  }
  for (CategoryButton& b : categoryButton) {
    const int count = b.category == BoatCategory::Container ? containers
                      : b.category == BoatCategory::Cruise  ? cruises
                                                            : tankers;
    SetActive(b.newBoatSymbol, count > 0);
  }
}

// The mark lasts for one display: the first call sets seen and shows it, and the next call for the
// same ship hides it.
void BuyBoatInterface::NewBoatToShow() {
  GameStatusTracker* status = GameStatus();
  bool show = false;
  if (status->NewBoatToShow()) {
    for (NewBoats& b : status->NewBoatsName()) {
      if (b.name != currentBoat || b.seen) continue;
      b.seen = true;
      show = true;
      status->AddNewBoatWasSeen(currentBoat);
      status->SaveGameStatus(false);
      break;
    }
  }
  SetActive(newBoatSymbol, show);
}

void BuyBoatInterface::Tap() { SoundLoader()->AddFxSound(SoundNames::ButtonGenericTap, false); }

// The base class handles the press first, then the notice, which ends the matter by returning
// true. The rest is matched by object name, so a renamed button loses its action.
void BuyBoatInterface::PerformClickActions(engine::GameObject* button, int id) {
  GenericInterfaceController::PerformClickActions(button, id);
  const std::string& name = button->name();
  if (notice.TopBarAction(name, this)) return;
  if (name == "BackButton") {
    Tap();
    BackToHarborMenu();
  } else if (name == "BuyCoinsBoatButton" || name == "BuyCreditsBoatButton") {
    Tap();
    BuyBoat(name == "BuyCoinsBoatButton");
  } else if (name == "SelectBoatButton") {
    Tap();
    SelectBoat();
  } else if (name == "ShareButton") {
    Tap();
  } else if (name == "LeftArrowButton" || name == "RightArrowButton") {
    Tap();
    NextBoat(name == "LeftArrowButton" ? -1 : 1);
  } else if (name == "TankerButton") {
    ChangeCategory(BoatCategory::Tanker);
  } else if (name == "ContainerButton") {
    ChangeCategory(BoatCategory::Container);
  } else if (name == "CruiseButton") {
    ChangeCategory(BoatCategory::Cruise);
  }
}

// A popup may have changed the purse or the fleet, so both are read again.
void BuyBoatInterface::PopupWasClosed(const std::string& name) {
  GenericInterfaceController::PopupWasClosed(name);
  RefreshTopBar();
  RefreshButtons();
}
