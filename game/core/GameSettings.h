#pragma once
#include <string>

// Addresses and keys that belong to the deployment, not the code: read from the
// resource "settings" (assets/settings.json); a "settings.json" in the data folder
// overrides its keys (a player's own cloud service, a test's). A missing or bad file
// gives the defaults (all empty: no promotion request, no cloud save).
struct GameSettings {
  std::string promoDescriptorUrl;
  // Pages the about, exit and rating popups open.
  std::string makerWebsiteUrl;
  std::string facebookPageUrl;
  std::string instagramPageUrl;
  std::string youtubeChannelUrl;
  std::string privacyPolicyUrl;
  std::string storeDeveloperPageUrl;
  std::string storeRatingUrl;
  // The cloud-save service: https, or http to this machine only.
  std::string cloudSaveUrl;
  bool cloudSaveEnabled = false;
  float cloudTimeoutSeconds = 10;
  // The ad network's application key and the promoted game's store page.
  std::string adAppKey;
  std::string promotedGameStoreUrl;

  static const GameSettings& Get();
  // Opens one of the pages above in the browser; an empty address is only logged.
  static void OpenPage(const std::string& url);
  // Reads the file again (tests, a change of asset folder).
  static void Reload();
};
