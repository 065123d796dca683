#include "game/harbor/BuyBoatManager.h"

#include "engine/resources/ComponentRegistry.h"
#include "game/core/GameManager.h"
#include "game/core/GameStatusTracker.h"

REGISTER_COMPONENT(BuyBoatManager);

void BuyBoatManager::BuyBoat(BoatName boatName, BoatVisual* boatVisual) {
  GameStatusTracker* status = GameManager::Instance()->GameStatus();
  // Hull colours and hull words come from the ship's visual; until ship visuals
  // exist the livery holds only the house flag.
  UpgradeVisual livery({}, {}, FlagsEnum::Tarvik, {FlagsEnum::Tarvik});
  MyBoat boat;
  boat.name = boatName;
  boat.fuel = GameStatusTracker::maxFuel;
  boat.damage = GameStatusTracker::maxLife;
  boat.upgradeVisual = livery;
  status->BuyBoat(boat);
  if (!boatVisual) status->SetSelectedBoat(boatName);
  status->SaveGameStatus(false);
}
