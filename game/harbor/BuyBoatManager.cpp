/*
 * Builds the record of a new ship, taking its livery from the visual passed in or from a temporary
 * one, then stores and saves it. The temporary visual lives only for the length of the call.
 */
#include "game/harbor/BuyBoatManager.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Resources.h"
#include "game/core/GameManager.h"
#include "game/core/GameStatusTracker.h"
#include "game/ship/BoatVisual.h"

REGISTER_COMPONENT(BuyBoatManager);

namespace {

// The ship's visual made only to read its livery; null (logged by the loader) when
// the template is missing.
engine::GameObject* InstantiateVisual(BoatName boatName) {
  auto original = engine::Resources::LoadTemplate("Boats/Graphics/" + std::string(EnumName(boatName)));
  return original ? engine::Instantiate(*original) : nullptr;
}

// Without a visual the colours and texts stay empty, but the flag is still set, so a missing
// template doesn't block the purchase.
UpgradeVisual HouseLivery(const BoatVisual* visual) {
  std::vector<CustomColor> colors;
  std::vector<TextBodyProperties> texts;
  if (visual) {
    colors = visual->BodyColors();
    texts = visual->DefaultTexts();
  }
  return UpgradeVisual(std::move(colors), std::move(texts), FlagsEnum::Tarvik, {FlagsEnum::Tarvik});
}

}  // namespace

void BuyBoatManager::BuyBoat(BoatName boatName, BoatVisual* boatVisual) {
  GameStatusTracker* status = GameManager::Instance()->GameStatus();
  engine::GameObject* temporary = boatVisual ? nullptr : InstantiateVisual(boatName);
  // Stays null if neither a live nor a temporary visual is found, which HouseLivery accepts.
  const BoatVisual* visual = boatVisual ? boatVisual : temporary ? temporary->GetComponent<BoatVisual>() : nullptr;
  MyBoat boat;
  boat.name = boatName;
  boat.fuel = GameStatusTracker::maxFuel;
  boat.damage = GameStatusTracker::maxLife;
  boat.upgradeVisual = HouseLivery(visual);
  status->BuyBoat(boat);
  if (!boatVisual) {
    status->SetSelectedBoat(boatName);
    // Destroyed only now, after its livery has been copied into the record.
    if (temporary) engine::DestroyImmediate(temporary);
  }
  status->SaveGameStatus(false);
}
