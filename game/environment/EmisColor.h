#pragma once
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"

// "_EmisColor" on the particle renderer of an object and of each of its direct children:
// how the weather and the day recolour clouds, fog banks and spray.
struct EmisColor {
  static void Set(engine::GameObject& object, const engine::Color& color);
};
