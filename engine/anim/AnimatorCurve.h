#pragma once
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/math/Vector.h"
#include "engine/resources/FieldVisitor.h"

namespace engine {

// One animated property of an animator state, as authored: the object (a child path
// below the animator's object, "" for the object itself), the property name (see
// AnimatedProperty) and either keys [[time, value], ...] or a from/to pair over
// [start, end] (end < 0: the end of the state). `ease` shapes every segment: one of
// the easings, or smooth.
struct AnimatorCurve {
  static constexpr int kSmooth = Easing::kCount;

  std::string path{};
  std::string property{};
  std::vector<Vector2> keys{};
  float from = 0;
  float to = 0;
  float start = 0;
  float end = -1;
  int ease = kSmooth;
  // The loader already reported the property as unknown; the animator skips the curve quietly.
  bool reported = false;

  void Fields(FieldVisitor& v);
  // The latest moment the curve changes.
  float EndTime() const;
  AnimationCurve Build(float stateLength) const;
};

}  // namespace engine
