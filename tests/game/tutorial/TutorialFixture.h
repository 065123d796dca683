#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIAutomation.h"
#include "game/core/enums/ShowOneTime.h"
#include "game/missions/MissionProperties.h"
#include "game/screens/AssetsLoaderManager.h"
#include "game/voyage/VoyageFixture.h"

// A new player's first voyage from a booted game: the lessons open over the driving
// interface and are answered by tapping their buttons.
class TutorialFixture : public VoyageFixture {
 protected:
  // Sails from Alicante as the title screen's play would, through the loading screen;
  // boots the game first unless the test did.
  LevelManager& FirstVoyage() {
    GameManager& game = GameManager::Instance() ? *GameManager::Instance() : Boot();
    Frames(150);
    Status().SetCurrentPort("Alicante");
    game.AssetsLoader()->Load("Game", "InGameInterface", InterfaceLoadingType::UseLoadingScreen, false);
    Frames(240);
    LevelManager* voyage = LevelManager::Instance();
    if (!voyage) throw std::runtime_error("no voyage after loading Game");
    return *voyage;
  }
  static std::string Popup() {
    engine::GameObject* open = AssetsLoaderManager::currentPopup.get();
    return open ? open->name() : std::string();
  }
  // Taps the topmost usable button of that name, as a finger would; false without one.
  static bool Tap(const std::string& name) {
    engine::ui::Button* button = engine::ui::FindButton(name);
    if (!button || !engine::ui::ClickButton(*button)) return false;
    Frames(40);
    return true;
  }
  // Sails into the job board and takes the nearest job, as the first job list asks.
  static void TakeFirstJob(LevelManager& voyage) {
    voyage.SelectMission();
    Frames(60);
    ASSERT_EQ(Popup(), "SelectMissionPopup");
    MissionProperties* nearest = nullptr;
    for (MissionProperties* card : engine::FindObjectsOfType<MissionProperties>())
      if (card->isActiveAndEnabled() && card->GetMissionInfo().category == Status().GetBoatCategory() &&
          (!nearest || card->GetMissionInfo().distance < nearest->GetMissionInfo().distance))
        nearest = card;
    ASSERT_NE(nearest, nullptr);
    // A card still sliding in can't be reached yet.
    for (int frame = 0; frame < 120 && !engine::ui::ClickButton(*nearest->GetComponent<engine::ui::Button>()); ++frame)
      Frames(1);
    Frames(60);
    ASSERT_TRUE(Status().ActiveMission());
  }
  static bool Seen(ShowOneTime item) { return !Status().CanShow(item); }
  // Closes the lesson on screen, which must be `name`.
  static void Answer(const std::string& name, const std::string& button = "CloseButton") {
    ASSERT_EQ(Popup(), "Tutorials/" + name);
    ASSERT_TRUE(Tap(button)) << "no " << button << " on " << name;
    Frames(30);
  }
};
