#pragma once
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/math/Vector.h"
#include "engine/resources/FieldVisitor.h"

// A curve written in a template as keys (x time, y value), read through the engine's smooth
// curve, which never overshoots a key. No keys evaluate to 0.
class AuthoredCurve {
 public:
  std::vector<engine::Vector2> keys;  // sorted by time

  float Evaluate(float time) const;
  // False when a key is not finite or the times do not rise: such a curve must not reach the renderer.
  bool IsValid() const;
  void Fields(engine::FieldVisitor& v) { v.Field("keys", keys); }

 private:
  mutable std::vector<engine::Vector2> builtFrom_;
  mutable engine::AnimationCurve curve_;
};
