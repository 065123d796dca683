#pragma once
#include <memory>
#include <string>

#include "engine/math/Vector.h"
#include "engine/render/Sprite.h"

namespace engine::ui {

// Interface sprites by key: a generator key ("gen:rounded?radius=24", see
// SpriteGenerator) or the resource path of a picture ("FlagsSprites/Tarvik").
// A key's sprite is shared by everyone showing it. Generated shapes and small pictures
// are kept for good, since buttons swap between them as they are pressed; a larger
// picture lives only while someone holds it and is read again when asked for after
// that, so a screen's pictures go with the screen. The few huge ones (the chart) are
// kept too: read again, their rows are decoded next to their texture, a larger peak
// than keeping them.
class SpriteLibrary {
 public:
  static constexpr int kKeptPixels = 128 * 128, kKeptFromPixels = 1024 * 1024;

  // nullptr, with one logged error per key, when the key makes no sprite.
  static std::shared_ptr<Sprite> Load(const std::string& key);
  // The 9-slice border (left, bottom, right, top, pixels) a sprite was made with.
  static Vector4 BorderOf(const Sprite* sprite);
  static void Clear();
};

}  // namespace engine::ui
