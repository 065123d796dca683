#pragma once
#include "engine/core/Ref.h"
#include "game/ads/AdProvider.h"

class HouseAdView;

// The desktop's ad provider: our own full-screen cards for the game's features and a
// 15 s reel of our renders, drawn by the game itself. The reel pays only when it has
// played to the end; a card or reel that can't be built is a failed load.
class HouseAdProvider : public AdProvider {
 public:
  static constexpr const char* interstitialTemplate = "Ads/HouseInterstitial";
  static constexpr const char* reelTemplate = "Ads/HouseReel";

  void Initialize(const std::string& appKey, const Config& config) override;
  void LoadInterstitial() override;
  void ShowInterstitial() override;
  bool IsRewardedVideoAvailable() const override;
  void ShowRewardedVideo() override;
  void HideBanner() override {}
  void OnApplicationPause(bool paused) override;

  HouseAdView* showing() const { return showing_.get(); }

 private:
  bool Show(const char* path);
  bool initialized_ = false;
  int nextCard_ = 0;
  engine::Ref<HouseAdView> showing_;
};
