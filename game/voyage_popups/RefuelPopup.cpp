/*
 * Ties the shared purchase flow of ServicePopup to the boat's fuel tank. RefuelButton leads to the
 * inherited BuyPressed, while Level and Deliver give the base its reading of the tank and its way
 * to fill it.
 */
#include "game/voyage_popups/RefuelPopup.h"

#include "engine/core/GameObject.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldVisitor.h"
#include "engine/ui/Slider.h"
#include "game/core/GameStatusTracker.h"
#include "game/screens/MyButton.h"
#include "game/screens/ScreenParts.h"
#include "game/ship/FuelManager.h"
#include "game/text/TextLoaderManager.h"

REGISTER_COMPONENT(RefuelPopup);

void RefuelPopup::Fields(engine::FieldVisitor& v) {
  ServicePopup::Fields(v);
  v.Field("serviceText", serviceText);
  v.Field("fuelText", fuelText);
  v.Field("refillText", refillText);
  v.Field("priceToRefuelText", priceToRefuelText);
  v.Field("refuelButton", refuelButton);
  v.Field("fuelBar", fuelBar);
  v.Field("pricePerFuel", pricePerFuel);
}

void RefuelPopup::Start() {
  SetText(serviceText, TextLoaderManager::Upper(TextIds::Fuel));
  SetText(fuelText, TextLoaderManager::Upper(TextIds::Fuel));
  SetText(refillText, TextLoaderManager::Upper(TextIds::Refill));
  ServicePopup::Start();
}

// Without a FuelManager this returns false and leaves both outputs untouched, so they may be read
// only after true.
bool RefuelPopup::Level(float& current, float& maximum) const {
  const FuelManager* tank = FuelManager::Instance();
  if (!tank) return false;
  current = tank->Fuel();
  maximum = tank->MaxFuel();
  return true;
}

// The status gets the tank's own reading after the refuel, not a sum worked out here, so the two
// agree whatever amount the tank took.
void RefuelPopup::Deliver(int units) {
  FuelManager* tank = FuelManager::Instance();
  if (!tank) return;
  tank->RefuelBoat(float(units));
  GameStatus()->SetBoatFuel(tank->Fuel());
}

void RefuelPopup::PerformClickActionsPopup(engine::GameObject* button, int id) {
  GenericPopup::PerformClickActionsPopup(button, id);
  if (button->name() == "RefuelButton")
    BuyPressed();
  else if (button->name() == "CloseButton")
    ClosePopup(true, nullptr);
}
