/*
 * Stages a docking scene on top of a running voyage. Start only sets a timer; when it fires, Show
 * needs the voyage and its driving interface, sets purse, tank and hull, and then either pauses
 * and loads the popup or sends the ship to its own port through DockAtHome.
 */
#include "game/docking/DockingDemo.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldVisitor.h"
#include "game/controls/InGameInterface.h"
#include "game/core/GameManager.h"
#include "game/core/GameStatusTracker.h"
#include "game/docking/Autodocking.h"
#include "game/docking/ParkingScript.h"
#include "game/screens/AssetsLoaderManager.h"
#include "game/ship/DamageManager.h"
#include "game/ship/FuelManager.h"
#include "game/voyage/LevelManager.h"

REGISTER_COMPONENT(DockingDemo);

void DockingDemo::Fields(engine::FieldVisitor& v) {
  v.Field("popup", popup);
  v.Field("delay", delay);
  v.Field("coins", coins);
  v.Field("credits", credits);
  v.Field("fuel", fuel);
  v.Field("life", life);
}

void DockingDemo::Start() { Invoke("Show", [this] { Show(); }, delay); }

void DockingDemo::Show() {
  LevelManager* level = LevelManager::Instance();
  if (!level || !level->inGameInterface) {
    engine::Log::Error("DockingDemo needs a voyage with its driving interface.");
    return;
  }
  GameStatusTracker* status = GameManager::Instance()->GameStatus();
  status->SetTotalCoins(coins);
  status->SetTotalCredits(credits);
  // The tank takes an amount to add, so the difference is passed: at 1000 with a target of 1130 it
  // gets 130, and a fuller tank gets a negative amount. The hull below works the same way.
  if (FuelManager* tank = FuelManager::Instance()) tank->RefuelBoat(fuel - tank->Fuel());
  if (DamageManager* hull = DamageManager::Instance()) hull->RepairBoat(life - hull->Life());
  if (popup.empty()) {
    DockAtHome();
    return;
  }
  level->GamePause(false);
  GameManager::Instance()->AssetsLoader()->Load(popup, level->inGameInterface.get());
}

void DockingDemo::DockAtHome() {
  LevelManager* level = LevelManager::Instance();
  GameStatusTracker* status = GameManager::Instance()->GameStatus();
  // A port name that does not parse ends here, before a mission is saved or the docking mode
  // changes.
  const auto port = ParseEnum<AllPorts>(status->GetCurrentPort());
  if (!port) return;
  status->SaveMission(true, *port, 1000, 100);
  level->dockingMode = DockingMode::Autodocking;
  level->RefreshParkingSpots(status->GetCurrentPort());
  // The marker comes a frame later; fit it to the ship then.
  Invoke("Fit", [level] {
    // Every marker is scaled before the tow starts.
    for (ParkingScript* marker : engine::FindObjectsOfType<ParkingScript>())
      marker->ScaleParkingSpot(level->GetBoatWidth(), level->GetBoatHeight());
    Autodocking::DockPlayerShip(*level);
  }, 0.2f);
}
