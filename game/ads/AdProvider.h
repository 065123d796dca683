#pragma once
#include <string>
#include <utility>
#include <vector>

// What an ad network offers the game. A phone build plugs its mediation SDK in here;
// the desktop build has the house provider. A provider reports back through the
// AdsManager notifications, from whatever thread it likes.
class AdProvider {
 public:
  using Config = std::vector<std::pair<std::string, std::string>>;
  virtual ~AdProvider() = default;

  virtual void Initialize(const std::string& appKey, const Config& config) = 0;
  virtual void LoadInterstitial() = 0;
  virtual void ShowInterstitial() = 0;
  virtual bool IsRewardedVideoAvailable() const = 0;
  virtual void ShowRewardedVideo() = 0;
  virtual void HideBanner() = 0;
  virtual void DisplayBanner() {}
  virtual void OnApplicationPause(bool paused) = 0;
};
