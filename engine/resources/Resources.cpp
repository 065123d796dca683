/*
 * Loads JSON resources, keeps parsed templates in a cache keyed by path, and makes live objects
 * from them. LoadTemplate asks the cache first and falls back to LoadJson, while Instantiate hands
 * the parsed tree to TemplateBuilder.
 */
#include "engine/resources/Resources.h"

#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/ResourcePath.h"

namespace engine {
namespace {

// Shared ownership lets ClearCache run while callers still hold templates; theirs live on until
// released.
std::map<std::string, std::shared_ptr<const Template>>& Cache() {
  static std::map<std::string, std::shared_ptr<const Template>> cache;
  return cache;
}

}  // namespace

std::optional<nlohmann::json> Resources::LoadJson(const std::string& path) {
  std::string error;
  auto text = ResourcePath::ReadText(path, &error);
  if (!text) {
    Log::Error("Resource '" + path + "' couldn't be loaded: " + error);
    return std::nullopt;
  }
  // With exceptions off, a syntax error yields a discarded value instead of a throw.
  auto parsed = nlohmann::json::parse(*text, nullptr, false);
  if (parsed.is_discarded()) {
    // Parse again with exceptions on to get the place of the fault.
    try {
      auto again = nlohmann::json::parse(*text);
      (void)again;
    } catch (const nlohmann::json::exception& e) {
      error = e.what();
    }
    Log::Error("Resource '" + path + "' is not valid JSON: " + error);
    return std::nullopt;
  }
  return parsed;
}

std::shared_ptr<const Template> Resources::LoadTemplate(const std::string& path) {
  auto& cache = Cache();
  if (auto it = cache.find(path); it != cache.end()) return it->second;
  auto json = LoadJson(path);
  // A failure isn't cached, so the next call tries the file again and logs again.
  if (!json) return nullptr;
  auto loaded = std::make_shared<const Template>(Template{path, std::move(*json)});
  cache[path] = loaded;
  return loaded;
}

bool Resources::HasTemplate(const std::string& path) {
  // Only looks for a file and doesn't parse it, so a malformed template still counts as present.
  return Cache().count(path) > 0 || ResourcePath::Find(path).has_value();
}

void Resources::ClearCache() { Cache().clear(); }

GameObject* Instantiate(const Template& original, Transform* parent) {
  return TemplateBuilder::Build(original.root, original.path, parent, nullptr);
}

GameObject* Instantiate(const Template& original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
  // The pose is set after Build, which may already have activated the tree. It replaces the
  // template's own position and rotation but keeps its scale.
  GameObject* object = Instantiate(original, parent);
  if (object) {
    object->transform()->SetPosition(position);
    object->transform()->SetRotation(rotation);
  }
  return object;
}

}  // namespace engine
