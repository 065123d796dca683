#include "game/core/GameSettings.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/resources/ResourcePath.h"
#include "engine/resources/JsonFieldReader.h"

namespace {

std::optional<GameSettings>& Loaded() {
  static std::optional<GameSettings> settings;
  return settings;
}

GameSettings Read() {
  GameSettings settings;
  auto text = engine::ResourcePath::ReadText("settings");
  if (!text) return settings;
  auto json = nlohmann::json::parse(*text, nullptr, false);
  if (!json.is_object()) {
    engine::Log::Error("settings: not a JSON object; using the defaults");
    return settings;
  }
  engine::JsonFieldReader reader(json, "settings", [](const std::string& where, const std::string& what) {
    engine::Log::Error(where + ": " + what);
  });
  reader.Field("promoDescriptorUrl", settings.promoDescriptorUrl);
  reader.Field("makerWebsiteUrl", settings.makerWebsiteUrl);
  reader.Field("facebookPageUrl", settings.facebookPageUrl);
  reader.Field("instagramPageUrl", settings.instagramPageUrl);
  reader.Field("youtubeChannelUrl", settings.youtubeChannelUrl);
  reader.Field("privacyPolicyUrl", settings.privacyPolicyUrl);
  reader.Field("storeDeveloperPageUrl", settings.storeDeveloperPageUrl);
  reader.Field("storeRatingUrl", settings.storeRatingUrl);
  reader.ReportUnreadMembers();
  return settings;
}

}  // namespace

const GameSettings& GameSettings::Get() {
  if (!Loaded()) Loaded() = Read();
  return *Loaded();
}

void GameSettings::Reload() { Loaded().reset(); }

void GameSettings::OpenPage(const std::string& url) {
  if (url.empty()) {
    engine::Log::Info("No address is configured for this page.");
    return;
  }
  engine::Application::OpenURL(url);
}
