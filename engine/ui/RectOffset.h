#pragma once
#include "engine/resources/FieldVisitor.h"

namespace engine::ui {

// Padding inside a rectangle, in interface units.
struct RectOffset {
  float left = 0, right = 0, top = 0, bottom = 0;

  float horizontal() const { return left + right; }
  float vertical() const { return top + bottom; }
  void Fields(FieldVisitor& v) {
    v.Field("left", left);
    v.Field("right", right);
    v.Field("top", top);
    v.Field("bottom", bottom);
  }
};

}  // namespace engine::ui
