/*
 * Holds the preferences as one JSON object in memory, loaded from prefs.json by the first access.
 * Getters and setters go through Values, so the file is not read again until Reload drops the
 * store. Setters only change memory and mark it dirty; Save is what reaches the disk.
 */
#include "engine/platform/PlayerPrefs.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileSystem.h"

namespace engine {
namespace {

using nlohmann::json;

struct Store {
  std::optional<json> values;
  bool dirty = false;
};

Store& TheStore() {
  static Store store;
  return store;
}

std::string FilePath() { return Application::persistentDataPath() + "/prefs.json"; }

json& Values() {
  Store& s = TheStore();
  if (s.values) return *s.values;
  s.values = json::object();
  const std::string path = FilePath();
  if (!FileSystem::Exists(path)) return *s.values;
  auto text = FileSystem::ReadText(path);
  // With exceptions off, bad JSON parses to a discarded value; that, an unreadable file and valid
  // JSON such as [1] all fail the is_object test.
  json parsed = text ? json::parse(*text, nullptr, false) : json();
  if (parsed.is_object()) {
    s.values = std::move(parsed);
  } else {
    Log::Error("Preferences file " + path + " is damaged; starting with defaults.");
    // Moved aside so that the next Save doesn't overwrite what might still be recovered by hand.
    FileSystem::Move(path, path + ".corrupt");
  }
  return *s.values;
}

template <class T, class Check>
T Get(const std::string& key, T fallback, Check isType) {
  const json& v = Values();
  auto it = v.find(key);
  return it != v.end() && isType(*it) ? it->template get<T>() : fallback;
}

void Set(const std::string& key, json value) {
  Values()[key] = std::move(value);
  TheStore().dirty = true;
}

}  // namespace

int PlayerPrefs::GetInt(const std::string& key, int fallback) {
  // An integer that doesn't fit (an edited file) falls back rather than wrapping.
  return Get<int>(key, fallback, [](const json& j) {
    if (!j.is_number_integer()) return false;
    const auto v = j.get<int64_t>();
    // Checked at 64 bits before narrowing: 3000000000 gives the fallback.
    return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
  });
}
float PlayerPrefs::GetFloat(const std::string& key, float fallback) {
  // Integers pass too, so a value stored by SetInt can be read here.
  return Get<float>(key, fallback, [](const json& j) { return j.is_number(); });
}
std::string PlayerPrefs::GetString(const std::string& key, const std::string& fallback) {
  return Get<std::string>(key, fallback, [](const json& j) { return j.is_string(); });
}
void PlayerPrefs::SetInt(const std::string& key, int value) { Set(key, value); }
// JSON has no NaN or infinity, so they are stored as 0.
void PlayerPrefs::SetFloat(const std::string& key, float value) { Set(key, std::isfinite(value) ? value : 0.0f); }
void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Set(key, value); }
bool PlayerPrefs::HasKey(const std::string& key) { return Values().contains(key); }

void PlayerPrefs::DeleteKey(const std::string& key) {
  Values().erase(key);
  TheStore().dirty = true;
}

void PlayerPrefs::DeleteAll() {
  Values() = json::object();
  TheStore().dirty = true;
}

void PlayerPrefs::Save() {
  Store& s = TheStore();
  if (!s.dirty || !s.values) return;
  std::string error;
  // dirty is cleared only on success, so after a failure the next Save tries again.
  if (FileSystem::WriteAtomic(FilePath(), s.values->dump(), &error))
    s.dirty = false;
  else
    Log::Error("Preferences couldn't be saved: " + error);
}

// Changes not yet saved are lost.
void PlayerPrefs::Reload() { TheStore() = Store(); }

}  // namespace engine
