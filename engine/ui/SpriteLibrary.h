#pragma once
#include <memory>
#include <string>

#include "engine/math/Vector.h"
#include "engine/render/Sprite.h"

namespace engine::ui {

// Interface sprites by key: a generator key ("gen:rounded?radius=24", see
// SpriteGenerator) or the resource path of a picture ("FlagsSprites/Tarvik").
// Each key is made once and shared.
class SpriteLibrary {
 public:
  // nullptr, with one logged error per key, when the key makes no sprite.
  static std::shared_ptr<Sprite> Load(const std::string& key);
  // The 9-slice border (left, bottom, right, top, pixels) a sprite was made with.
  static Vector4 BorderOf(const Sprite* sprite);
  static void Clear();
};

}  // namespace engine::ui
