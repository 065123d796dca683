#pragma once
#include <memory>
#include <string>

#include "engine/render/Image.h"

namespace engine {

// Pictures for materials by resource path ("Textures/Sails", "FlagsTextures/Tarvik"),
// decoded once and shared (their rows let go once uploaded), plus generated ones: "gen:white", "gen:softcircle" (a
// round blob fading to its edge, for particles).
class TextureLoader {
 public:
  // Null with a logged error when the picture is missing or can't be decoded; the
  // renderer then draws plain white.
  static std::shared_ptr<const Image> Load(const std::string& path);
  static std::shared_ptr<const Image> SoftCircle();
};

}  // namespace engine
