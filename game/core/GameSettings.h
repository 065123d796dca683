#pragma once
#include <string>

// Addresses and keys that belong to the deployment, not the code: read from the
// resource "settings" (assets/settings.json). A missing or bad file gives the
// defaults (all empty: no promotion request).
struct GameSettings {
  std::string promoDescriptorUrl;

  static const GameSettings& Get();
  // Reads the file again (tests, a change of asset folder).
  static void Reload();
};
