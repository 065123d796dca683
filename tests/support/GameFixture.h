#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/app/GameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/Screen.h"
#include "engine/platform/WallClock.h"
#include "engine/platform/WebRequest.h"
#include "engine/resources/ResourcePath.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/controls/InGameInterface.h"
#include "game/core/GameManager.h"
#include "game/core/GameSettings.h"
#include "game/core/GameStatusTracker.h"
#include "game/core/save/SaveSystem.h"
#include "game/online/FbFunctions.h"
#include "game/online/GameServices.h"
#include "support/ScratchFolder.h"

// Plays the real game headless: an empty world, a fresh data folder, the device clock
// held still at a fixed instant, and helpers to boot MainScene, run frames, quit and
// start again in the same data folder.
class GameFixture : public testing::Test {
 protected:
  using Clock = engine::WallClock;
  // The instant the device clock shows when a test starts.
  static Clock::TimePoint StartInstant() {
    return std::chrono::sys_days{std::chrono::year{2024} / 3 / 1} + std::chrono::hours{12};
  }

  void SetUp() override {
    ResetEngine();
    engine::Application::SetPersistentDataPath(data.path());
    engine::Application::ResetQuit();
    UseAssetsAt(MN_DEFAULT_ASSETS_DIR);
    engine::Screen::SetSize(1920, 1080);
    engine::QualitySettings::SetQualityLevel(1);
    engine::DeviceInfo::SetTouchScreenForTests(true);
    Clock::SetOverride(StartInstant());
    FbFunctions::logMessage.clear();
  }

  void TearDown() override {
    engine::WebRequest::Shutdown();
    ResetEngine();
    Clock::SetOverride(std::nullopt);
    UseAssetsAt(MN_DEFAULT_ASSETS_DIR);
  }

  // Loads the first scene and runs one frame, so the start-up sequence has run.
  GameManager& Boot() {
    engine::SceneManager::LoadSceneNow("MainScene");
    Frames(1);
    GameManager* manager = GameManager::Instance();
    if (!manager) throw std::runtime_error("no GameManager after start-up");
    return *manager;
  }

  // Boots, then builds the real driving interface from its template under a fresh
  // "InterfaceCanvas" (past the start-up's scene change, so it stays loaded).
  InGameInterface* BootWithDrivingInterface() {
    Boot();
    Frames(150);
    engine::GameObject* canvas = engine::GameObject::Create("InterfaceCanvas");
    canvas->AddComponent<engine::ui::RectTransform>();
    canvas->AddComponent<engine::ui::Canvas>();
    const auto screen = engine::Resources::LoadTemplate("Interfaces/InGameInterface");
    if (!screen) throw std::runtime_error("no driving interface template");
    return engine::Instantiate(*screen, canvas->transform())->GetComponent<InGameInterface>();
  }

  static void Frames(int count) {
    for (int i = 0; i < count; ++i) engine::GameLoop::Frame(1 / 60.f);
  }

  // The player quits: pending changes are written and every scene goes.
  static void Quit() { engine::GameLoop::Shutdown(); }

  // Quits and starts the game again in the same data folder, as its next run would.
  GameManager& Restart() {
    Quit();
    ResetEngine();
    return Boot();
  }

  static GameStatusTracker& Status() { return *GameManager::Instance()->GameStatus(); }

  static void AdvanceClock(Clock::TimePoint::duration by) { Clock::SetOverride(Clock::Now() + by); }

  // A copy of the game's scenes plus the given resource files (name -> content), used
  // as the asset folder from now on.
  void UseAssets(const std::map<std::string, std::string>& extraFiles) {
    namespace fs = std::filesystem;
    fs::create_directories(assets / "Scenes");
    for (const auto& scene : fs::directory_iterator(std::string(MN_DEFAULT_ASSETS_DIR) + "/Scenes"))
      fs::copy_file(scene.path(), fs::path(assets / "Scenes") / scene.path().filename(),
                    fs::copy_options::overwrite_existing);
    for (const auto& [name, content] : extraFiles) assets.Write(name, content);
    UseAssetsAt(assets.path());
  }

  template <class R>
  R ReadSave(const std::string& name) const {
    std::string message;
    std::optional<R> record = SaveSystem::Decode<R>(Bytes(data.Read(name)), true, message);
    if (!record) ADD_FAILURE() << name << " does not decode: " << message;
    return record.value_or(R{});
  }
  SavedGameProperties ReadGameFile() const { return ReadSave<SavedGameProperties>("Game"); }
  SavedPlayerProperties ReadPlayerFile() const { return ReadSave<SavedPlayerProperties>("Player"); }

  template <class R>
  void WriteSave(const std::string& name, const R& record) const {
    std::string message;
    std::optional<SaveSystem::Bytes> bytes = SaveSystem::Encode(record, true, message);
    ASSERT_TRUE(bytes) << message;
    data.Write(name, std::string(bytes->begin(), bytes->end()));
  }

  static bool Logged(std::string_view fragment, engine::LogLevel level = engine::LogLevel::Info) {
    return engine::Log::Contains(fragment, level);
  }
  static int LoggedCount(std::string_view fragment) {
    int count = 0;
    for (const engine::LogLine& line : engine::Log::Lines()) count += line.text.find(fragment) != std::string::npos;
    return count;
  }

  static SaveSystem::Bytes Bytes(const std::string& text) { return SaveSystem::Bytes(text.begin(), text.end()); }

  ScratchFolder data;
  ScratchFolder assets;

 private:
  static void ResetEngine() {
    engine::World::Get().Reset();
    engine::Time::Reset();
    engine::Log::Clear();
    GameSettings::Reload();
    GameServices::Reload();
  }
  static void UseAssetsAt(const std::string& folder) {
    engine::ResourcePath::SetRoot(folder);
    engine::Resources::ClearCache();
    GameSettings::Reload();
  }
};
