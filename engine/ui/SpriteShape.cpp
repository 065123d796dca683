/*
 * Works out from a picture's alpha how far the see-through parts reach around a sprite's centre.
 * Of answers from a cache that its callers share and runs Measure for a new or changed picture.
 * Measure scans the texels, and ClearsCentreOf tests a 9-slice border against the inner radius. A
 * default SpriteShape claims no clear part, and both functions return it when they can't measure.
 */
#include "engine/ui/SpriteShape.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace engine::ui {
namespace {

constexpr int kLargestMeasured = 1024 * 1024;  // texels; a chart or photo is drawn whole

struct Cached {
  std::weak_ptr<const engine::Image> picture;
  uint32_t revision = 0;
  SpriteShape shape;
};

using Key = std::tuple<const engine::Image*, float, float, float, float>;

}  // namespace

SpriteShape SpriteShape::Measure(const engine::Image& picture, Vector2 origin, Vector2 size) {
  const int x0 = std::max(0, int(origin.x)), y0 = std::max(0, int(origin.y));
  const int x1 = std::min(picture.width, int(origin.x + size.x)), y1 = std::min(picture.height, int(origin.y + size.y));
  if (x1 <= x0 || y1 <= y0 || picture.pixels.size() < size_t(picture.width) * size_t(picture.height) * 4) return {};
  const float halfX = float(x1 - x0) * 0.5f, halfY = float(y1 - y0) * 0.5f;
  // Bilinear filtering reaches one texel across; half a texel more covers the pixel's own extent.
  const float margin = 1.5f / std::min(halfX, halfY);
  // Texel centres stay within a radius of the square root of 2, so a 2 left here means no ink was
  // found.
  float nearestInk = 2, farthestInk = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      if (picture.pixels[(size_t(y) * size_t(picture.width) + size_t(x)) * 4 + 3] == 0) continue;
      const float r = std::hypot((float(x - x0) + 0.5f - halfX) / halfX, (float(y - y0) + 0.5f - halfY) / halfY);
      nearestInk = std::min(nearestInk, r);
      farthestInk = std::max(farthestInk, r);
    }
  // A lone visible texel at the exact centre also leaves farthestInk at 0, so nearestInk has to be
  // tested too.
  if (farthestInk == 0 && nearestInk == 2) return {1, 0};  // nothing to see at all
  return {std::max(0.0f, nearestInk - margin), farthestInk + margin};
}

bool SpriteShape::ClearsCentreOf(Vector4 border, Vector2 size) const {
  if (size.x <= 0 || size.y <= 0) return false;
  const Vector2 half = size * 0.5f;
  // Takes the patch edge farther from the centre on each axis, to reach its farthest corner. With
  // a size of 64 and borders of 24, 24 / 32 - 1 = -0.25 both ways, so that corner lies at about
  // 0.354.
  const float across = std::max(std::abs(border.x / half.x - 1), std::abs(1 - border.z / half.x));
  const float up = std::max(std::abs(border.y / half.y - 1), std::abs(1 - border.w / half.y));
  return std::hypot(across, up) < clearInside;
}

SpriteShape SpriteShape::Of(const Sprite& sprite) {
  const engine::Image* picture = sprite.image.get();
  if (!picture || sprite.size.x * sprite.size.y > float(kLargestMeasured)) return {};
  static std::map<Key, Cached> cache;
  const Key key{picture, sprite.origin.x, sprite.origin.y, sprite.size.x, sprite.size.y};
  auto it = cache.find(key);
  // The key holds a bare address, so the weak pointer is what tells a new picture there from a
  // dead one.
  if (it == cache.end() || it->second.picture.expired() || it->second.revision != picture->revision) {
    // Forget pictures that are gone before their addresses come round again.
    std::erase_if(cache, [](const auto& entry) { return entry.second.picture.expired(); });
    it = cache.insert_or_assign(key, Cached{sprite.image, picture->revision,
                                            Measure(*picture, sprite.origin, sprite.size)}).first;
  }
  return it->second.shape;
}

}  // namespace engine::ui
