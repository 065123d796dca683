#pragma once
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/platform/WebRequest.h"
#include "engine/render/Sprite.h"
#include "game/core/SceneNames.h"
#include "game/core/Singleton.h"
#include "game/screens/LoadingType.h"

class GameStatusTracker;
class BuyBoatManager;
class AssetsLoaderManager;
class SoundLoaderManager;
class AnalyticsManager;
class FbFunctions;
class SettingsManager;
class TimeManagerWrapper;

// The service root. It lives on the one persistent object of the first scene, runs
// the start-up sequence and hands out the shared services, each created on this
// object the first time it is asked for.
class GameManager : public Singleton<GameManager> {
 public:
  bool clearSave = false;
  bool showTitleScreen = true;
  LoadingType typeToLoad = LoadingType::Scene;
  std::string whatToLoad;
  SceneNames sceneNames = SceneNames::MainScene;
  bool runGameFromStart = true;

  std::string PromoURL;
  std::string PromoGame;
  std::shared_ptr<engine::Sprite> PromoImage;

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;

  ::GameStatusTracker* GameStatus();
  // The running game's status, or null before the game manager is up.
  static ::GameStatusTracker* Status();
  ::BuyBoatManager* BuyBoatManager();
  ::AssetsLoaderManager* AssetsLoader();
  ::SoundLoaderManager* SoundLoader();
  ::AnalyticsManager* Analytics();
  ::FbFunctions* FbFunctions();
  ::SettingsManager* SettingsManager();
  ::TimeManagerWrapper* TimeManagerWrapper();
  engine::Transform* ListenerHolder();

  void LoadGraphics();
  void StartFromAnotherScene();
  engine::Routine LoadPromo();
  engine::Routine WaitForTexture(std::shared_ptr<engine::WebRequest> request);

  // The address of the promotion descriptor (from the game's settings; empty: none).
  static std::string PromoDescriptorUrl();

 private:
  template <class T> T* GetOrAdd(engine::Ref<T>& cached);

  engine::Ref<::GameStatusTracker> gameStatus;
  engine::Ref<::BuyBoatManager> buyBoatManager;
  engine::Ref<::AssetsLoaderManager> assetsLoader;
  engine::Ref<::SoundLoaderManager> soundLoader;
  engine::Ref<::AnalyticsManager> analyticsManager;
  engine::Ref<::FbFunctions> fbFunctions;
  engine::Ref<::SettingsManager> settingsManager;
  engine::Ref<engine::Transform> listenerHolder;
  engine::Ref<::TimeManagerWrapper> timeManagerWrapper;
  std::string link_image;
};
