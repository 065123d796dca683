/*
 * Drives one ad provider through static state, with a single persistent object whose Update calls
 * SyncEvents each frame. Provider notifications only raise atomic flags; SyncEvents takes them
 * down and does the work, so callbacks and later provider calls run from the frame update and not
 * on the provider's thread. An interstitial goes from loading to loaded to shown, and its closing
 * requests the next one. Initialize comes first, and Shutdown returns the state to where
 * Initialize can run again.
 */
#include "game/ads/AdsManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/ads/AdProvider.h"
#include "game/ads/HouseAdProvider.h"
#include "game/core/GameSettings.h"

REGISTER_COMPONENT(AdsManager);

namespace {

// Every network is told the player gave no consent and may be a child.
AdProvider::Config ConsentConfig() {
  AdProvider::Config config = {{"user_consent", "false"}};
  for (const char* key : {"do_not_sell", "is_child_directed", "AdMob_TFUA", "AdMob_TFCD",
                          "AppLovin_AgeRestrictedUser", "Pangle_COPPA", "Vungle_coppa"})
    config.emplace_back(key, "false");
  return config;
}

}  // namespace

// Call before Initialize, which starts the provider held at that moment.
void AdsManager::UseProvider(std::unique_ptr<AdProvider> provider) { provider_ = std::move(provider); }

void AdsManager::Initialize() {
  if (initializeCalled_) return;
  initializeCalled_ = true;
  if (!provider_) provider_ = std::make_unique<HouseAdProvider>();
  // The object exists before the provider starts, because its Update delivers the provider's
  // answers and the house provider looks it up by this name to parent its views.
  engine::GameObject* object = engine::GameObject::Create("AdsManager");
  object->AddComponent<AdsManager>();
  engine::DontDestroyOnLoad(object);
  instance_ = object;
  provider_->Initialize(GameSettings::Get().adAppKey, ConsentConfig());
}

bool AdsManager::RewardedVideoAvailable() { return initialized_ && provider_ && provider_->IsRewardedVideoAvailable(); }

void AdsManager::ShowRewardedVideo(std::function<void()> onComplete) {
  // Stays false until SyncEvents has handled the end of initialization, even if the provider
  // finished at once.
  if (!RewardedVideoAvailable()) return;
  onRewardedComplete_ = std::move(onComplete);
  // A completion left over from an earlier video must not pay this one.
  rewardCompleted_ = false;
  engine::Log::Info("show rewarded");
  provider_->ShowRewardedVideo();
}

void AdsManager::ShowInterstitial() {
  // A delayed call still pending would otherwise act a second time after this one.
  CancelDelayedInterstitial();
  if (!initializeCalled_ || !provider_) return;
  if (interstitialLoaded_) {
    engine::Log::Info("show interstitial");
    // Cleared before the provider is called; the next load waits for OnInterstitialClosed.
    interstitialLoaded_ = false;
    provider_->ShowInterstitial();
    return;
  }
  if (interstitialLoading_) return;
  const double failedAt = loadInterstitialFailTime_;
  // After a failure at 100 s, a call at 130 s is dropped and one at 145 s loads again. Times of
  // zero or less mean no failure so far.
  if (failedAt > 0 && engine::Time::realtimeSinceStartup() - failedAt < INTERSTITIAL_LOAD_FAIL_TIMEOUT) return;
  RequestInterstitial();
}

void AdsManager::RequestInterstitial() {
  interstitialLoading_ = true;
  engine::Log::Info("load interstitial");
  provider_->LoadInterstitial();
}

void AdsManager::CancelDelayedInterstitial() {
  if (auto* object = instance_.get())
    if (auto* self = object->GetComponent<AdsManager>()) self->CancelInvoke("ShowInterstitial");
}

void AdsManager::HideBanner() {
  if (provider_) provider_->HideBanner();
  displayBanner_ = false;
  currentPosition_ = 0;
}

void AdsManager::SyncEvents() {
  // exchange reads and clears in one step, so a notification arriving meanwhile is kept for the
  // next frame. Nothing is loaded yet at this point, so ShowInterstitial requests the first load.
  if (initializationDone_.exchange(false)) {
    initialized_ = true;
    ShowInterstitial();
  }
  if (rewardCompleted_.exchange(false) && onRewardedComplete_) {
    // Moved out and cleared before it runs, so a reward that starts another video can store a new
    // callback without losing it.
    auto reward = std::move(onRewardedComplete_);
    onRewardedComplete_ = nullptr;
    reward();
  }
  if (interstitialReady_.exchange(false)) {
    interstitialLoading_ = false;
    interstitialLoaded_ = true;
  }
  if (loadInterstitial_.exchange(false) && provider_) RequestInterstitial();
  if (bannerAdLoaded_.exchange(false) && displayBanner_ && provider_) {
    provider_->DisplayBanner();
    canShowBanner_ = true;
  }
  if (interstitialLoadFailed_.exchange(false)) {
    interstitialLoading_ = false;
    interstitialLoaded_ = false;
    loadInterstitialFailTime_ = engine::Time::realtimeSinceStartup();
  }
}

void AdsManager::OnApplicationPause(bool paused) {
  if (provider_) provider_->OnApplicationPause(paused);
}

void AdsManager::OnDestroy() {
  // Another AdsManager component being destroyed must not tear down the shared state.
  if (instance_.get() == gameObject()) Shutdown();
}

void AdsManager::Shutdown() {
  provider_.reset();
  instance_ = {};
  onRewardedComplete_ = nullptr;
  initializeCalled_ = initialized_ = interstitialLoading_ = interstitialLoaded_ = false;
  displayBanner_ = canShowBanner_ = false;
  currentPosition_ = -1;
  loadInterstitialFailTime_ = -10000;
  for (auto* flag : {&initializationDone_, &rewardCompleted_, &loadInterstitial_, &interstitialReady_,
                     &interstitialLoadFailed_, &bannerAdLoaded_})
    *flag = false;
}
