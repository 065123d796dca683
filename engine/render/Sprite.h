#pragma once
#include <memory>

#include "engine/math/Vector.h"
#include "engine/render/Image.h"

namespace engine {

// A rectangle of a picture drawn in the interface, with its pivot (0..1 of its size).
struct Sprite {
  std::shared_ptr<Image> image;
  Vector2 origin{0, 0};  // pixels
  Vector2 size{0, 0};    // pixels
  Vector2 pivot{0.5f, 0.5f};

  // The whole picture, pivot in the middle.
  static std::shared_ptr<Sprite> Whole(std::shared_ptr<Image> image) {
    auto sprite = std::make_shared<Sprite>();
    sprite->size = {float(image->width), float(image->height)};
    sprite->image = std::move(image);
    return sprite;
  }
};

}  // namespace engine
