/*
 * Shows the game's own ads from templates and answers the AdsManager through the same
 * notifications as any other provider. Loading only checks that the template exists; the view is
 * built when the ad is shown, and HouseAdView then reports the reward or the closing itself.
 * showing_ keeps it to one ad at a time.
 */
#include "game/ads/HouseAdProvider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "game/ads/AdsManager.h"
#include "game/ads/HouseAdView.h"

void HouseAdProvider::Initialize(const std::string&, const Config& config) {
  initialized_ = true;
  engine::Log::Info("House ads ready (" + std::to_string(config.size()) + " consent settings)");
  AdsManager::OnSDKInitializationDone();
}

void HouseAdProvider::LoadInterstitial() {
  // The answer is given inside the call, and the manager acts on it when SyncEvents next reaches
  // that flag.
  if (initialized_ && engine::Resources::HasTemplate(interstitialTemplate))
    AdsManager::OnInterstitialReady();
  else
    AdsManager::OnInterstitialLoadFailed();
}

void HouseAdProvider::ShowInterstitial() {
  if (!Show(interstitialTemplate)) return;
  // The counter moves on only after a successful show, and ShowCard wraps it to the number of
  // slides.
  showing_->ShowCard(nextCard_++);
}

bool HouseAdProvider::IsRewardedVideoAvailable() const {
  return initialized_ && !showing_ && engine::Resources::HasTemplate(reelTemplate);
}

void HouseAdProvider::ShowRewardedVideo() {
  if (IsRewardedVideoAvailable()) Show(reelTemplate);
}

// The view lives under the ads object, above every screen, across scene changes.
bool HouseAdProvider::Show(const char* path) {
  if (showing_) return false;
  auto made = engine::Resources::LoadTemplate(path);
  engine::GameObject* holder = engine::GameObject::Find("AdsManager");
  // Without a template or the ads object there is no view, and the check below reports it.
  engine::GameObject* view = made && holder ? engine::Instantiate(*made, holder->transform()) : nullptr;
  showing_ = view ? view->GetComponent<HouseAdView>() : nullptr;
  if (!showing_) {
    engine::Log::Warning(std::string("House ad ") + path + " couldn't be shown");
    // A view lacking the HouseAdView component would have nothing to run or close it, so it is
    // removed.
    if (view) engine::Destroy(view);
    return false;
  }
  return true;
}

void HouseAdProvider::OnApplicationPause(bool paused) {
  if (HouseAdView* view = showing_.get()) view->SetPaused(paused);
}
