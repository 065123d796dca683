#pragma once
#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/docking/VoyagePopupFixture.h"
#include "game/harbor/BuyBoatInterface.h"
#include "game/harbor/HarborInterface.h"
#include "game/harbor/HarborManager.h"
#include "game/screens/AssetsLoaderManager.h"

// A voyage on open sea paused into the harbor, played through its buttons.
class HarborFixture : public VoyagePopupFixture {
 protected:
  LevelManager& SailOpenSea() {
    Boot();
    // Past every lesson of the tutorial voyage (its pause button opens one of them).
    for (int i = 0; i < EnumCount<ShowOneTime>(); ++i) Status().MarkAsSeen(ShowOneTime(i));
    Status().SetBoatSerializableTransform(SerializableTransform(engine::Vector3{-1500, 0, -1500}));
    LevelManager& level = StartVoyage();
    Frames(1);
    level.inGameInterface->EnableButtons();
    Frames(1);
    return level;
  }
  // The next case plays a new install.
  void FreshStart() {
    Quit();
    TearDown();
    for (const auto& file : std::filesystem::directory_iterator(data.path())) std::filesystem::remove_all(file.path());
    SetUp();
  }
  static std::string CurrentInterface() {
    engine::GameObject* current = GameManager::Instance()->AssetsLoader()->GetCurrentInterface();
    return current ? current->name() : std::string();
  }
  // Waits until the named interface is current and takes taps.
  template <class I>
  static I& WaitFor(const std::string& name) {
    for (int i = 0; i < 600; ++i) {
      I* screen = engine::FindObjectOfType<I>();
      if (screen && CurrentInterface() == name && screen->buttonsAreEnabled()) {
        Frames(3);  // the harbor's ship replacement takes two frames
        return *screen;
      }
      Frames(1);
    }
    I* screen = engine::FindObjectOfType<I>();
    std::string why = name + " never became usable; current ";
    why += CurrentInterface();
    why += screen ? (screen->buttonsAreEnabled() ? ", enabled" : ", disabled") : ", absent";
    throw std::runtime_error(why);
  }
  HarborInterface& OpenHarbor() {
    if (!Tap("PauseButton")) throw std::runtime_error("no pause button");
    return WaitFor<HarborInterface>("HarborInterface");
  }
  BuyBoatInterface& OpenShipYard() {
    OpenHarbor();
    if (!Tap("ChangeBoatButton")) throw std::runtime_error("no ship yard button");
    return WaitFor<BuyBoatInterface>("BuyBoatInterface");
  }
  static BoatName ShipOnShow() {
    HarborManager* harbor = HarborManager::Instance();
    return harbor && harbor->boatObject ? *ParseEnum<BoatName>(harbor->boatObject->name()) : BoatName{};
  }
  static int Owned(BoatName boat) {
    int n = 0;
    for (const MyBoat& b : Status().GetUserSavedProperties().owenedBoats) n += b.name == boat;
    return n;
  }
};
