/*
 * Caches one sprite per key in a shared map. Load returns the entry's sprite while it lives, else
 * builds it from the generator or a picture and records the outcome, failure included. An entry
 * watches its sprite weakly and holds it strongly only when it is to be kept, so the others are
 * freed with their last user and rebuilt on the next Load.
 */
#include "engine/ui/SpriteLibrary.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/resources/ResourcePath.h"
#include "engine/ui/SpriteGenerator.h"

namespace engine::ui {
namespace {

struct MadeSprite {
  std::shared_ptr<Sprite> sprite;  // null: the key failed (and was reported)
  Vector4 border{0, 0, 0, 0};
};

struct SpriteLibraryEntry {
  std::weak_ptr<Sprite> sprite;
  std::shared_ptr<Sprite> kept;  // generated, small and huge sprites only
  const Sprite* made = nullptr;  // for BorderOf, without locking every entry
  Vector4 border{0, 0, 0, 0};
  bool failed = false;
};

std::map<std::string, SpriteLibraryEntry>& SpriteLibraryEntries() {
  static std::map<std::string, SpriteLibraryEntry> entries;
  return entries;
}

void ReportSprite(const std::string& key, const std::string& what) { Log::Error("Sprite '" + key + "': " + what); }

MadeSprite SpriteFromGenerator(const std::string& key) {
  std::vector<std::string> problems;
  auto result = SpriteGenerator::Generate(key, problems);
  for (const auto& p : problems) ReportSprite(key, p);
  if (!result) {
    ReportSprite(key, "no such generator");
    return {};
  }
  return {Sprite::Whole(result->image), result->border};
}

MadeSprite SpriteFromPicture(const std::string& key) {
  std::string error;
  auto bytes = ResourcePath::ReadBytes(key, &error);
  if (!bytes) {
    ReportSprite(key, error);
    return {};
  }
  auto image = Picture::Open(std::move(*bytes), &error);
  if (!image) {
    ReportSprite(key, "not a picture: " + error);
    return {};
  }
  return {Sprite::Whole(image), {0, 0, 0, 0}};
}

// Counts pixels, not sides: a 256 by 256 picture has 65536, between the limits of 16384 and
// 1048576, and isn't kept.
bool SpriteLibraryKeeps(const engine::Image& picture) {
  const int pixels = picture.width * picture.height;
  return pixels <= SpriteLibrary::kKeptPixels || pixels >= SpriteLibrary::kKeptFromPixels;
}

}  // namespace

std::shared_ptr<Sprite> SpriteLibrary::Load(const std::string& key) {
  if (key.empty()) return nullptr;
  SpriteLibraryEntry& entry = SpriteLibraryEntries()[key];
  // A failed key is neither tried nor reported again until Clear.
  if (entry.failed) return nullptr;
  if (auto alive = entry.sprite.lock()) return alive;
  const bool generated = SpriteGenerator::IsGeneratorKey(key);
  MadeSprite made = generated ? SpriteFromGenerator(key) : SpriteFromPicture(key);
  entry.failed = !made.sprite;
  entry.sprite = made.sprite;
  entry.made = made.sprite.get();
  entry.border = made.border;
  if (made.sprite && (generated || SpriteLibraryKeeps(*made.sprite->image))) entry.kept = made.sprite;
  return made.sprite;
}

Vector4 SpriteLibrary::BorderOf(const Sprite* sprite) {
  if (!sprite) return {0, 0, 0, 0};
  // made may point to a sprite already freed, so it is compared but not dereferenced, and the
  // expired check keeps a new sprite at a reused address from matching the old entry.
  for (const auto& [key, entry] : SpriteLibraryEntries())
    if (entry.made == sprite && !entry.sprite.expired()) return entry.border;
  return {0, 0, 0, 0};
}

// Sprites still held elsewhere live on, but BorderOf then gives zeros for them.
void SpriteLibrary::Clear() { SpriteLibraryEntries().clear(); }

}  // namespace engine::ui
