#pragma once
#include "engine/app/ScriptHooks.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/core/GameManager.h"
#include "game/core/GameStatusTracker.h"
#include "game/ship/BoatEngine.h"
#include "game/voyage/LevelManager.h"
#include "support/GameFixture.h"

// Starts the Game scene directly, as a continued voyage would, from whatever the
// test put in the progress store first.
class VoyageFixture : public GameFixture {
 protected:
  static constexpr float kFrame = 1 / 60.f;

  LevelManager& StartVoyage() {
    // A booted game would go on to its title screen and end the voyage.
    if (GameManager* booted = GameManager::Instance()) booted->CancelInvoke("LoadGraphics");
    engine::SceneManager::LoadSceneNow("Game");
    Frames(2);
    LevelManager* voyage = LevelManager::Instance();
    if (!voyage || !voyage->boatEngine) throw std::runtime_error("no voyage after loading Game");
    return *voyage;
  }
  static GameStatusTracker& Status() { return *GameManager::Instance()->GameStatus(); }
  // Buys `boat` with a full tank and a whole hull and makes it the selected ship.
  static void SailShip(BoatName boat) {
    MyBoat bought;
    bought.name = boat;
    bought.fuel = MyBoat::fullTank;
    bought.damage = MyBoat::intactHull;
    Status().BuyBoat(bought);
    Status().SetSelectedBoat(boat);
  }
  // A player past every lesson of the first voyage: no lesson card stops the voyage.
  static void SeeEveryLesson() {
    for (int i = 0; i < EnumCount<ShowOneTime>(); ++i) Status().MarkAsSeen(ShowOneTime(i));
  }
  static void RunFor(float seconds) { Frames(int(seconds / kFrame + 0.5f)); }
};
