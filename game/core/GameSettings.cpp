/*
 * Reads the deployment settings once, on the first Get, and keeps them until Reload. Read starts
 * from the defaults in the struct, parses the packaged resource, lays the local file over it and
 * copies the known keys into the fields. Problems are logged, and a result made of defaults is
 * cached like any other.
 */
#include "game/core/GameSettings.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileSystem.h"
#include "engine/resources/ResourcePath.h"
#include "engine/resources/JsonFieldReader.h"

namespace {

// An empty optional means "not read yet"; Get fills this one object and Reload empties it.
std::optional<GameSettings>& Loaded() {
  static std::optional<GameSettings> settings;
  return settings;
}

// The data folder's own settings file, laid over the packaged one key by key.
void ApplyLocalOverrides(nlohmann::json& json) {
  const std::string path = engine::Application::persistentDataPath() + "/settings.json";
  if (!engine::FileSystem::Exists(path)) return;
  // With exceptions turned off, bad or unreadable text gives a value that is not an object, which
  // ends in the log line below.
  const auto local = nlohmann::json::parse(engine::FileSystem::ReadText(path).value_or(""), nullptr, false);
  if (local.is_object())
    json.update(local);
  else
    engine::Log::Error(path + ": not a JSON object; ignored");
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
  ApplyLocalOverrides(json);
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
  reader.Field("cloudSaveUrl", settings.cloudSaveUrl);
  reader.Field("cloudSaveEnabled", settings.cloudSaveEnabled);
  reader.Field("cloudTimeoutSeconds", settings.cloudTimeoutSeconds);
  reader.Field("adAppKey", settings.adAppKey);
  reader.Field("promotedGameStoreUrl", settings.promotedGameStoreUrl);
  // Has to follow the last Field call, or keys still to be read would count as unread.
  reader.ReportUnreadMembers();
  return settings;
}

}  // namespace

const GameSettings& GameSettings::Get() {
  if (!Loaded()) Loaded() = Read();
  return *Loaded();
}

// Ends the life of the object behind references from Get, so callers must not keep one across this
// call. The files are read at the next Get.
void GameSettings::Reload() { Loaded().reset(); }

void GameSettings::OpenPage(const std::string& url) {
  if (url.empty()) {
    engine::Log::Info("No address is configured for this page.");
    return;
  }
  engine::Application::OpenURL(url);
}
