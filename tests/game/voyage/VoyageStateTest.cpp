#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "game/docking/VoyagePopupFixture.h"
#include "game/missions/MissionProperties.h"
#include "game/screens/UserInputManager.h"
#include "game/ship/BoatVisual.h"
#include "game/ship/SpeedBoostManager.h"
#include "game/voyage_popups/LevelCompletePopup.h"
#include "game/world/ports/PortsManager.h"

namespace {

// A voyage played through its buttons: a job to the port the ship lies in, so a berth
// verdict can arrive at once, or open sea far from any port.
class VoyageState : public VoyagePopupFixture {
 protected:
  static constexpr int kPrize = 12000;

  LevelManager& JobHere(const char* port = "Barcelona") {
    Boot();
    Status().SetCurrentPort(port);
    Status().SaveMission(true, *ParseEnum<AllPorts>(port), kPrize, 100);
    LevelManager& level = StartVoyage();
    WaitForButtons();
    return level;
  }
  // Open water between Sardinia and Sicily, far from every port.
  LevelManager& OpenSea() {
    Boot();
    SeeEveryLesson();
    Status().SetBoatSerializableTransform(SerializableTransform(engine::Vector3{-1500, 0, -1500}));
    LevelManager& level = StartVoyage();
    WaitForButtons();
    RunFor(1);
    return level;
  }
  // The loader enables a new interface at the end of its transition; the voyage here
  // was started without one.
  static void WaitForButtons() {
    Frames(1);
    LevelManager::Instance()->inGameInterface->EnableButtons();
    Frames(1);
  }
  static LevelCompletePopup* CompletionPopup() { return engine::FindObjectOfType<LevelCompletePopup>(); }
  // The next case plays a new player on a new install.
  void FreshStart() {
    Quit();
    TearDown();
    for (const auto& file : std::filesystem::directory_iterator(data.path())) std::filesystem::remove_all(file.path());
    SetUp();
  }
};

// The first voyage is the tutorial until the first docking; it must end with that
// docking whatever the berth said, or every later start would wipe the progress.
TEST_F(VoyageState, TheFirstDockingEndsTheTutorialVoyage) {
  for (ParkingResult verdict : {ParkingResult::Correct, ParkingResult::OnParking}) {
    SCOPED_TRACE(EnumName(verdict));
    LevelManager& level = JobHere();
    ASSERT_TRUE(level.tutorialIsActive) << "a fresh player starts in the tutorial voyage";
    ASSERT_FALSE(Status().HasSave());
    level.CheckParkingResult(verdict, 3);
    // A good berth pauses for the anchor lesson, whose anchor lies over the real one.
    EXPECT_EQ(level.isPaused, verdict == ParkingResult::Correct);
    RunFor(1);
    ASSERT_TRUE(Tap("AncoraButton"));
    RunFor(5);
    ASSERT_TRUE(Tap("CloseButton")) << "the licence lesson comes before the pay";
    RunFor(1);

    ASSERT_NE(CompletionPopup(), nullptr);
    EXPECT_FALSE(level.tutorialIsActive);
    EXPECT_TRUE(Status().HasSave());
    const auto& seen = ReadPlayerFile().showOneTime;
    EXPECT_NE(std::find(seen.begin(), seen.end(), ShowOneTime::TutorialAnchor), seen.end()) << "saved";
    FreshStart();
  }
}

// Between the anchor and the completion popup every button is dead, so nothing can
// take the driving interface away: the job completes and pays once.
TEST_F(VoyageState, TheFourSecondsAfterTheAnchorCannotLoseTheJob) {
  for (const char* button : {"PauseButton", "RadarButton", "SosButton", "CameraButton"}) {
    SCOPED_TRACE(button);
    LevelManager& level = JobHere();
    SeeEveryLesson();
    const int coins = Status().TotalCoins();
    level.CheckParkingResult(ParkingResult::Correct, 3);
    ASSERT_TRUE(Tap("AncoraButton"));
    RunFor(1);
    EXPECT_FALSE(Tap(button));
    EXPECT_FALSE(level.isPaused);
    RunFor(3.2f);
    LevelCompletePopup* popup = CompletionPopup();
    ASSERT_NE(popup, nullptr);
    RunFor(2);
    popup->ClosePopup(true, nullptr);
    RunFor(1);
    EXPECT_EQ(Status().TotalCoins() - coins, kPrize) << "paid exactly once";
    EXPECT_FALSE(level.levelComplete);
    EXPECT_FALSE(level.isPaused) << "sailing again";
    EXPECT_TRUE(Interactable("PauseButton"));
    FreshStart();
  }
}

// The voyage camera hands over to the one watching the bow while the anchor goes down,
// and takes the view back when the job completes: never a frame with no camera.
TEST_F(VoyageState, TheAnchorCameraWatchesTheAnchorGoDown) {
  LevelManager& level = JobHere();
  SeeEveryLesson();
  level.CheckParkingResult(ParkingResult::Correct, 3);
  ASSERT_TRUE(Tap("AncoraButton"));
  RunFor(1);
  engine::Camera* watching = engine::Camera::main();
  ASSERT_NE(watching, nullptr) << "a camera draws the anchoring";
  EXPECT_EQ(watching->gameObject()->name(), "AnchorCamera");
  RunFor(3.2f);
  engine::Camera* after = engine::Camera::main();
  ASSERT_NE(after, nullptr);
  EXPECT_NE(after->gameObject()->name(), "AnchorCamera");
}

// The boost offer and the income overview pause the voyage, and closing them sails on.
TEST_F(VoyageState, TheBoostOfferAndTheIncomeOverviewGiveTheVoyageBack) {
  LevelManager& level = OpenSea();
  ASSERT_TRUE(level.GetSpeedBoostManager()->CanUseSpeedBoost()) << "open sea";
  ASSERT_TRUE(Tap("SpeedBoostButton"));
  RunFor(0.5f);
  ASSERT_TRUE(AssetsLoaderManager::currentPopup);
  EXPECT_EQ(AssetsLoaderManager::currentPopup->name(), "SpeedBoostPopup") << "no boost owned: the offer";
  ASSERT_TRUE(Tap("CloseButton"));
  RunFor(0.5f);
  EXPECT_FALSE(level.isPaused);
  EXPECT_TRUE(Interactable("PauseButton"));

  // Every fourth job shows the income overview after the completion popup.
  Status().SetJobsDone(3);
  Status().SaveMission(true, AllPorts::Barcelona, kPrize, 100);
  level.GamePause(false);
  GameManager::Instance()->AssetsLoader()->Load("LevelCompletePopup", level.inGameInterface.get());
  RunFor(2);
  ASSERT_NE(CompletionPopup(), nullptr);
  CompletionPopup()->ClosePopup(true, nullptr);
  RunFor(1);
  EXPECT_EQ(Status().JobsDone(), 4);
  ASSERT_TRUE(AssetsLoaderManager::currentPopup);
  EXPECT_EQ(AssetsLoaderManager::currentPopup->name(), "IncomeOverviewPopup");
  ASSERT_TRUE(Tap("CloseButton"));
  RunFor(1);
  EXPECT_FALSE(level.isPaused) << "the overview read: back to sailing";
  EXPECT_TRUE(Interactable("PauseButton"));
}

// The staged sinking of the one ship that offers it: the free rescue brings the ship
// back, and once the interface is in place again the ship answers its levers.
TEST_F(VoyageState, TheShipRescuedAfterSinkingSailsAgain) {
  Boot();
  SailShip(BoatName::Cruise_Ship_6);
  StartVoyage();  // a tanker's category was current: this first start records the liner's
  LevelManager& level = OpenSea();
  ASSERT_TRUE(Tap("SinkButton"));
  RunFor(3);
  EXPECT_TRUE(level.doNotResume) << "sunk";
  ASSERT_TRUE(Tap("SosSinkButton"));
  RunFor(3);
  EXPECT_FALSE(level.doNotResume);
  EXPECT_FALSE(level.isPaused);
  const engine::Vector3 rescuedAt = level.GetBoatPosition();
  ASSERT_TRUE(engine::ScriptHooks::drag("MainEngine", 1));
  RunFor(10);
  EXPECT_GT(glm::distance(level.GetBoatPosition(), rescuedAt), 5) << "the ship makes way";
}

// Under the chart the game is paused and the ship held still: its wake stops growing
// instead of piling up at the stern under the camera, and plays again when the chart closes.
TEST_F(VoyageState, AHeldShipsWakeDiesDownUnderTheChartAndPlaysAgainAfter) {
  Boot();
  LevelManager& level = OpenSea();
  ASSERT_TRUE(engine::ScriptHooks::drag("MainEngine", 1));
  RunFor(6);
  engine::ParticleSystem* wake = level.boatEngine->boatVisual->trailMainParticleSystem.get();
  ASSERT_TRUE(wake && wake->isPlaying());
  ASSERT_GT(wake->particleCount(), 0);
  ASSERT_TRUE(Tap("RadarButton"));
  RunFor(8);  // longer than a wake's puff lives
  ASSERT_TRUE(level.isPaused);
  EXPECT_EQ(wake->particleCount(), 0);
  ASSERT_TRUE(Tap("CloseButton"));
  RunFor(2);
  EXPECT_FALSE(level.isPaused);
  EXPECT_TRUE(wake->isPlaying());
  EXPECT_GT(wake->particleCount(), 0);
}

// A job to a place already in sight when it is taken: its berth marker goes up at once,
// since the place will never come into range again on the way.
TEST_F(VoyageState, AJobToAPlaceInRangeGetsItsBerthAtOnce) {
  Boot();
  Status().SetCurrentPort("Callisto");
  LevelManager& level = StartVoyage();
  WaitForButtons();
  RunFor(1);
  level.SelectMission();
  RunFor(1);
  MissionProperties* inRange = nullptr;
  for (MissionProperties* card : engine::World::Get().FindObjectsOfType<MissionProperties>())
    if (level.GetPortsManager()->IsInRange(card->GetMissionInfo().portName)) inRange = card;
  ASSERT_NE(inRange, nullptr) << "the board offers a place in range of Callisto";
  const AllPorts destination = inRange->GetMissionInfo().portName;
  UserInputManager::TriggerButtonClickEvent(inRange->gameObject(), -1);
  RunFor(1);
  ASSERT_EQ(Status().GetDestinationPort(), EnumName(destination));
  engine::Transform* berth = level.GetParkingTransform(destination);
  ASSERT_NE(berth, nullptr);
  EXPECT_GT(berth->childCount(), 0) << "the berth marker of " << EnumName(destination);
}

}  // namespace
