#include "engine/ui/SpriteLibrary.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/resources/ResourcePath.h"
#include "engine/ui/SpriteGenerator.h"

namespace engine::ui {
namespace {

struct Entry {
  std::shared_ptr<Sprite> sprite;  // null: the key failed (and was reported)
  Vector4 border{0, 0, 0, 0};
};

std::map<std::string, Entry>& Cache() {
  static std::map<std::string, Entry> cache;
  return cache;
}

void Report(const std::string& key, const std::string& what) { Log::Error("Sprite '" + key + "': " + what); }

Entry Generated(const std::string& key) {
  std::vector<std::string> problems;
  auto result = SpriteGenerator::Generate(key, problems);
  for (const auto& p : problems) Report(key, p);
  if (!result) {
    Report(key, "no such generator");
    return {};
  }
  return {Sprite::Whole(result->image), result->border};
}

Entry FromPicture(const std::string& key) {
  std::string error;
  auto bytes = ResourcePath::ReadBytes(key, &error);
  if (!bytes) {
    Report(key, error);
    return {};
  }
  auto image = Picture::Open(std::move(*bytes), &error);
  if (!image) {
    Report(key, "not a picture: " + error);
    return {};
  }
  return {Sprite::Whole(image), {0, 0, 0, 0}};
}

}  // namespace

std::shared_ptr<Sprite> SpriteLibrary::Load(const std::string& key) {
  if (key.empty()) return nullptr;
  auto& cache = Cache();
  auto it = cache.find(key);
  if (it == cache.end())
    it = cache.emplace(key, SpriteGenerator::IsGeneratorKey(key) ? Generated(key) : FromPicture(key)).first;
  return it->second.sprite;
}

Vector4 SpriteLibrary::BorderOf(const Sprite* sprite) {
  if (!sprite) return {0, 0, 0, 0};
  for (const auto& [key, entry] : Cache())
    if (entry.sprite.get() == sprite) return entry.border;
  return {0, 0, 0, 0};
}

void SpriteLibrary::Clear() { Cache().clear(); }

}  // namespace engine::ui
