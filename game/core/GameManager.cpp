/*
 * Brings the game up and hands out its services. Start loads the saved status, sets up the online,
 * settings and sound services in order and schedules the choice of the first screen, while
 * LoadPromo fetches the promotion data in a coroutine. The service getters go through GetOrAdd, so
 * the first request for a service also decides when its component is created. The status has to be
 * loaded early in Start, because the entry count and the promotion both work on the saved game
 * record.
 */
#include "game/core/GameManager.h"

#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/WebRequest.h"
#include "game/ads/AdsManager.h"
#include "game/audio/SoundLoaderManager.h"
#include "game/core/EnumField.h"
#include "game/core/GameSettings.h"
#include "game/core/GameStatusTracker.h"
#include "game/core/SettingsManager.h"
#include "game/core/TimeManagerWrapper.h"
#include "game/harbor/BuyBoatManager.h"
#include "game/online/AnalyticsManager.h"
#include "game/online/FbFunctions.h"
#include "game/online/GameServices.h"
#include "game/screens/AssetsLoaderManager.h"
#include "game/screens/UserInputManager.h"

REGISTER_COMPONENT(GameManager);

void GameManager::Fields(engine::FieldVisitor& v) {
  v.Field("clearSave", clearSave);
  v.Field("showTitleScreen", showTitleScreen);
  EnumField(v, "typeToLoad", typeToLoad);
  v.Field("whatToLoad", whatToLoad);
  EnumField(v, "sceneNames", sceneNames);
  v.Field("runGameFromStart", runGameFromStart);
}

// ---- services ---------------------------------------------------------------------------

template <class T>
T* GameManager::GetOrAdd(engine::Ref<T>& cached) {
  // The reference is tested at each call, so an empty one leads to a new component and a filled
  // one is simply returned.
  if (!cached) cached = gameObject()->AddComponent<T>();
  return cached.get();
}

::GameStatusTracker* GameManager::GameStatus() { return GetOrAdd(gameStatus); }
::GameStatusTracker* GameManager::Status() { return Instance() ? Instance()->GameStatus() : nullptr; }
::BuyBoatManager* GameManager::BuyBoatManager() { return GetOrAdd(buyBoatManager); }
::AssetsLoaderManager* GameManager::AssetsLoader() { return GetOrAdd(assetsLoader); }
::SoundLoaderManager* GameManager::SoundLoader() { return GetOrAdd(soundLoader); }
::AnalyticsManager* GameManager::Analytics() { return GetOrAdd(analyticsManager); }
::FbFunctions* GameManager::FbFunctions() { return GetOrAdd(fbFunctions); }
::SettingsManager* GameManager::SettingsManager() { return GetOrAdd(settingsManager); }
::TimeManagerWrapper* GameManager::TimeManagerWrapper() { return GetOrAdd(timeManagerWrapper); }

engine::Transform* GameManager::ListenerHolder() {
  // Looked up by name on first use; while the reference is empty, each call searches again.
  if (!listenerHolder) listenerHolder = transform()->Find("AudioListener");
  return listenerHolder.get();
}

// ---- start-up ------------------------------------------------------------------------------

void GameManager::Start() {
  engine::DontDestroyOnLoad(gameObject());
  engine::Application::SetTargetFrameRate(60);
  engine::Application::SetSleepTimeout(engine::Application::NeverSleep);
  gameObject()->AddComponent<UserInputManager>();
  // Must come before the entry count is raised below: loading replaces the whole game record and
  // would wipe out the new count.
  GameStatus()->LoadGameStatus();
  FbFunctions()->CallFBInit();
  AdsManager::Initialize();
  Analytics();
  AnalyticsManager::InitializeSDK();
  GameServices::SignIn();
  SettingsManager()->Init();
  // The volume comes from the settings, so SettingsManager()->Init() has to run first.
  SoundLoader()->InitializeSoundManager(SettingsManager()->SoundVolume());
  Invoke("LoadGraphics", [this] { LoadGraphics(); }, 1);
  // Goes from 0 to 1 on a fresh record. This only marks a save as pending; nothing is written
  // here.
  GameStatus()->SetNumberOfGameEntries(GameStatus()->NumberOfGameEntries() + 1);
  StartCoroutine(LoadPromo());
}

void GameManager::LoadGraphics() {
  // With both flags set, which is the default, the harbor opens with the title interface. With
  // showTitleScreen alone, whatToLoad and typeToLoad decide. Without it no screen is loaded, and
  // only the event that an interface has loaded is raised.
  if (showTitleScreen && runGameFromStart) {
    AssetsLoader()->Load(std::string(EnumName(SceneNames::Harbor)), "TitleScreenInterface",
                         InterfaceLoadingType::UseLoadingScreen, false);
  } else if (showTitleScreen) {
    engine::Log::Info("LOADING: " + whatToLoad);
    if (typeToLoad == LoadingType::Popup)
      AssetsLoader()->Load(whatToLoad, nullptr);
    else
      AssetsLoader()->Load(whatToLoad, typeToLoad, InterfaceLoadingType::UseLoadingScreen, false);
  } else {
    engine::Log::Info("NOT FIRST SCENE");
    Invoke("StartFromAnotherScene", [this] { StartFromAnotherScene(); }, 1);
  }
}

void GameManager::StartFromAnotherScene() { AssetsLoaderManager::TriggerInterfaceWasLoadedEvent(); }

// ---- cross-promotion ------------------------------------------------------------------

std::string GameManager::PromoDescriptorUrl() { return GameSettings::Get().promoDescriptorUrl; }

namespace {

std::string_view Trimmed(std::string_view field) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const size_t first = field.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  // For " ab " the first kept index is 1 and the last is 2, so the length is 2 - 1 + 1 = 2.
  return field.substr(first, field.find_last_not_of(kBlanks) - first + 1);
}

// Empty fields are kept. Blanks around a field are not part of it: a descriptor saved
// by an editor ends in a line break, which would otherwise spoil the picture address.
std::vector<std::string> SplitAtCommas(std::string_view text) {
  std::vector<std::string> fields;
  size_t start = 0;
  while (true) {
    const size_t comma = text.find(',', start);
    // After the last comma the count is huge and substr cuts it at the end of the text. "a, b,"
    // gives "a", "b" and an empty third field.
    fields.emplace_back(Trimmed(text.substr(start, comma - start)));
    if (comma == std::string_view::npos) return fields;
    start = comma + 1;
  }
}

}  // namespace

engine::Routine GameManager::LoadPromo() {
  engine::Log::Info("LOAD PROMO" + std::to_string(GameStatus()->CrossPromo()));
  const std::string url = PromoDescriptorUrl();
  if (url.empty()) co_return;
  auto request = engine::WebRequest::Get(url);
  co_await request->Wait();
  if (request->failed() || request->data().empty()) co_return;
  const std::vector<std::string> fields = SplitAtCommas(request->text());
  // The order is game name, link, picture address. Fields after the third are ignored, and a
  // shorter descriptor leaves the members unchanged.
  if (fields.size() < 3) co_return;
  PromoGame = fields[0];
  PromoURL = fields[1];
  link_image = fields[2];
  // The saved counter belongs to one promoted game, so a different name starts it again at 0. The
  // name is saved too, so that the next start does not reset it again.
  if (PromoGame != GameStatus()->PromoGameName()) {
    engine::Log::Info("PROMO GAME CHANGED");
    GameStatus()->SetPromoGameName(PromoGame);
    GameStatus()->SetCrossPromo(0);
  }
  engine::Log::Info("Promo Game Name " + PromoGame);
  StartCoroutine(WaitForTexture(engine::WebRequest::Get(link_image)));
}

// Takes the shared pointer by value, so the coroutine itself keeps the request alive while it
// waits. PromoImage is assigned only after a successful download and decode.
engine::Routine GameManager::WaitForTexture(std::shared_ptr<engine::WebRequest> request) {
  co_await request->Wait();
  if (request->failed()) {
    engine::Log::Error("ERROR " + request->error());
    co_return;
  }
  std::string error;
  auto image = engine::Image::Decode(request->data(), &error);
  if (!image) {
    engine::Log::Error("ERROR " + error);
    co_return;
  }
  PromoImage = engine::Sprite::Whole(std::move(image));
}
