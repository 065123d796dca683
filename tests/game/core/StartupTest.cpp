/*
 * Checks how the game starts, quits and starts again, by booting it through the fixture and
 * reading both the live state and the saved files. Two tests swap the Harbor scene for one that
 * carries its own GameManager: one reaches it from the first scene, the other loads it directly
 * with no boot. Delays are tested with frame counts on either side of the expected moment.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "game/core/SettingsManager.h"
#include "game/screens/AssetsLoaderManager.h"
#include "support/GameFixture.h"

namespace {

// A scene that carries its own GameManager, set up for starting that scene directly.
constexpr const char* kSceneWithOwnManager =
    R"({"objects": [{"name": "SceneManagerCopy", "components": [{"type": "GameManager", "showTitleScreen": false}]}]})";

class Startup : public GameFixture {};

TEST_F(Startup, FirstStartWritesFreshRecordsWithDefaultSettings) {
  GameManager& manager = Boot();

  // The files are read without quitting first, so the first start itself must have written them.
  const SavedGameProperties game = ReadGameFile();
  ASSERT_TRUE(game.settings);
  const SettingsProperties& s = *game.settings;
  EXPECT_EQ(s.soundVolume, 1);
  EXPECT_EQ(s.metric, Metrics::Knots);
  // The extra parentheses keep the macro from splitting its arguments at the comma inside the
  // braces.
  EXPECT_EQ(s.quality, (Quality{QualityLevel::Medium, QualityLevel::Medium}));
  EXPECT_EQ(s.input, InputOptions::Arrows);
  EXPECT_EQ(s.tiltSensitivity, 1);
  EXPECT_EQ(s.defaultDeviceResolution, (DeviceResolution{1920, 1080}));
  EXPECT_EQ(ReadPlayerFile(), SavedPlayerProperties());
  EXPECT_TRUE(manager.SettingsManager()->autoSet);
  EXPECT_EQ(Status().NumberOfGameEntries(), 1);
  EXPECT_EQ(engine::Application::targetFrameRate(), 60);
  EXPECT_EQ(engine::Application::sleepTimeout(), engine::Application::NeverSleep);
  ASSERT_NE(manager.ListenerHolder(), nullptr);
  EXPECT_EQ(manager.ListenerHolder()->gameObject()->name(), "AudioListener");
}

TEST_F(Startup, WithoutAManagerTheInstanceIsEmptyAndAWarningIsLogged) {
  EXPECT_EQ(GameManager::Instance(), nullptr);
  EXPECT_TRUE(Logged("An instance of GameManager is needed in the scene, but there is none.",
                     engine::LogLevel::Warning));
}

TEST_F(Startup, EveryStartIsCountedAndOnlyTheFirstCreatesSettings) {
  Boot();
  Quit();
  EXPECT_EQ(ReadGameFile().numberOfGameEnteries, 1);

  // The count continues from the file: 1 was stored, this start makes it 2, and quitting stores
  // the 2.
  GameManager& manager = Restart();
  EXPECT_FALSE(manager.SettingsManager()->autoSet);
  EXPECT_EQ(Status().NumberOfGameEntries(), 2);
  Quit();
  EXPECT_EQ(ReadGameFile().numberOfGameEnteries, 2);
}

TEST_F(Startup, QuittingWritesPendingChanges) {
  Boot();
  Status().SetTotalXP(4321);
  // At this point only memory holds 4321; the file keeps its old 0 until Quit.
  EXPECT_EQ(ReadPlayerFile().totalXp, 0) << "setters must not write";

  Quit();
  EXPECT_EQ(ReadPlayerFile().totalXp, 4321);
  Boot();
  EXPECT_EQ(Status().TotalXP(), 4321);
}

TEST_F(Startup, AfterOneSecondTheHarborOpensWithTheTitleScreen) {
  GameManager& manager = Boot();
  // 30 frames fall short of the one second, and the 60 below carry the total to 90, past it.
  Frames(30);
  EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "MainScene");

  Frames(60);
  EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "Harbor");
  EXPECT_EQ(engine::SceneManager::GetSceneByName("MainScene"), nullptr);
  EXPECT_EQ(GameManager::Instance(), &manager) << "the service root survives the scene change";
}

TEST_F(Startup, AManagerInALaterSceneDestroysItselfBeforeItStarts) {
  UseAssets({{"Scenes/Harbor.json", kSceneWithOwnManager}});
  GameManager& manager = Boot();
  // Runs beyond the 90 frames within which Harbor opens, so a second manager would have had time
  // to start and be counted.
  Frames(120);

  ASSERT_EQ(engine::SceneManager::GetActiveScene()->name(), "Harbor");
  EXPECT_EQ(engine::FindObjectsOfType<GameManager>().size(), 1u);
  EXPECT_EQ(GameManager::Instance(), &manager);
  // The search includes inactive objects, so a copy that was merely switched off would fail here
  // too.
  EXPECT_EQ(engine::GameObject::FindIncludingInactive("SceneManagerCopy"), nullptr);
  EXPECT_EQ(Status().NumberOfGameEntries(), 1) << "no second start-up";
  EXPECT_EQ(LoggedCount("LOAD PROMO"), 1);
  EXPECT_FALSE(Logged("NOT FIRST SCENE"));
}

TEST_F(Startup, StartedInALaterSceneItEnablesThatScenesInterfaceAfterTwoSeconds) {
  UseAssets({{"Scenes/Harbor.json", kSceneWithOwnManager}});
  int loadedEvents = 0;
  // The handler writes to a local variable, so it has to be removed before this test returns.
  AssetsLoaderManager::onInterfaceWasLoaded.Add(this, [&] { ++loadedEvents; });
  engine::SceneManager::LoadSceneNow("Harbor");

  // 90 frames stop short of two seconds; 60 more make 150, past the 120 that two seconds take at
  // 60 frames a second.
  Frames(90);
  EXPECT_EQ(loadedEvents, 0);
  Frames(60);
  AssetsLoaderManager::onInterfaceWasLoaded.RemoveAll(this);

  EXPECT_EQ(loadedEvents, 1);
  EXPECT_TRUE(Logged("NOT FIRST SCENE"));
  EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "Harbor") << "no scene is loaded";
}

}  // namespace
