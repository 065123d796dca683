/*
 * Loads pictures by path and keeps each result in a cache for the rest of the run. Load handles
 * the "gen:" names itself and sends other paths through Decode once. Null stands for plain white,
 * whether asked for or left by a failed load.
 */
#include "engine/render/TextureLoader.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/resources/ResourcePath.h"

namespace engine {
namespace {

std::unordered_map<std::string, std::shared_ptr<const Image>>& Cache() {
  static std::unordered_map<std::string, std::shared_ptr<const Image>> cache;
  return cache;
}

std::shared_ptr<Image> Filled(int size, float (*alphaAt)(float distance)) {
  auto image = std::make_shared<Image>();
  image->width = image->height = size;
  image->pixels.reserve(size_t(size) * size_t(size) * 4);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // Pixel centres mapped to -1..1: with size 64 the first lies at -0.984. The corners are
      // farther than 1 from the middle.
      const float dx = (float(x) + 0.5f) / float(size) * 2 - 1, dy = (float(y) + 0.5f) / float(size) * 2 - 1;
      const auto a = uint8_t(std::clamp(alphaAt(std::sqrt(dx * dx + dy * dy)), 0.0f, 1.0f) * 255 + 0.5f);
      image->pixels.insert(image->pixels.end(), {255, 255, 255, a});
    }
  return image;
}

std::shared_ptr<const Image> Decode(const std::string& path) {
  std::string error;
  auto bytes = ResourcePath::ReadBytes(path, &error);
  if (!bytes) {
    Log::Error("Texture " + path + " not found (" + error + "); plain white stands in");
    return nullptr;
  }
  auto image = Image::Open(std::move(*bytes), &error);
  if (!image) Log::Error("Texture " + path + " is not a picture (" + error + "); plain white stands in");
  return image;
}

}  // namespace

std::shared_ptr<const Image> TextureLoader::SoftCircle() {
  static const std::shared_ptr<const Image> circle = Filled(64, [](float d) {
    // A smooth fall-off from 1 in the middle to 0 at the rim: d = 0.5 gives 0.25 * 2 = 0.5, stored
    // as alpha 128.
    const float t = 1 - d;
    return t <= 0 ? 0.0f : t * t * (3 - 2 * t);
  });
  return circle;
}

std::shared_ptr<const Image> TextureLoader::Load(const std::string& path) {
  if (path.empty() || path == "gen:white") return nullptr;
  if (path == "gen:softcircle") return SoftCircle();
  auto& cache = Cache();
  if (auto it = cache.find(path); it != cache.end()) return it->second;
  // A failed load is cached as null too, so a missing file is read and logged once, not at each
  // request.
  return cache[path] = Decode(path);
}

}  // namespace engine
