#pragma once
#include <atomic>
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/ads/AdProvider.h"

// Interstitials and rewarded videos over an ad provider. It starts the provider once,
// keeps an interstitial loaded (pausing 45 s after a failed load) and turns the
// provider's notifications, which may come from any thread, into effects on the next
// frame. A reward runs once per completed video and is forgotten after it runs.
class AdsManager : public engine::Component {
 public:
  static constexpr float INTERSTITIAL_LOAD_FAIL_TIMEOUT = 45;

  // Starts the provider (the house one unless another was given); later calls do nothing.
  static void Initialize();
  static void UseProvider(std::unique_ptr<AdProvider> provider);
  static bool Initialized() { return initialized_; }
  static bool RewardedVideoAvailable();
  // Without an available video nothing happens and `onComplete` never runs.
  static void ShowRewardedVideo(std::function<void()> onComplete);
  static void ShowInterstitial();
  static void CancelDelayedInterstitial();
  static void HideBanner();
  // Forgets everything, provider included (a new run of the game in tests).
  static void Shutdown();

  // Provider notifications; safe from any thread.
  static void OnSDKInitializationDone() { initializationDone_ = true; }
  static void OnRewarded() { rewardCompleted_ = true; }
  static void OnInterstitialClosed() { loadInterstitial_ = true; }
  static void OnInterstitialReady() { interstitialReady_ = true; }
  static void OnInterstitialLoadFailed() { interstitialLoadFailed_ = true; }
  static void OnBannerLoaded() { bannerAdLoaded_ = true; }

  static bool interstitialLoading() { return interstitialLoading_; }
  static bool interstitialLoaded() { return interstitialLoaded_; }
  static AdProvider* provider() { return provider_.get(); }

  void Update() override { SyncEvents(); }
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

  static void SyncEvents();

 private:
  static void RequestInterstitial();

  static inline std::unique_ptr<AdProvider> provider_;
  static inline engine::Ref<engine::GameObject> instance_;
  static inline std::function<void()> onRewardedComplete_;
  static inline bool initializeCalled_ = false;
  static inline bool initialized_ = false;
  static inline bool interstitialLoading_ = false;
  static inline bool interstitialLoaded_ = false;
  static inline bool displayBanner_ = false;
  static inline bool canShowBanner_ = false;
  static inline int currentPosition_ = -1;
  static inline double loadInterstitialFailTime_ = -10000;
  static inline std::atomic<bool> initializationDone_ = false, rewardCompleted_ = false, loadInterstitial_ = false,
                                  interstitialReady_ = false, interstitialLoadFailed_ = false, bannerAdLoaded_ = false;
};
