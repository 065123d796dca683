#pragma once
#include <optional>
#include <vector>

#include "engine/anim/Easing.h"

namespace engine {

// A value over time through keyframes. Between two keys the curve either follows a cubic
// Hermite spline with automatic tangents (smooth: flat at the ends and at peaks, so it
// never overshoots a key) or one of the easings. Before the first key and after the last
// it holds their values.
class AnimationCurve {
 public:
  struct Keyframe {
    float time;
    float value;
  };

  AnimationCurve() = default;
  static AnimationCurve Smooth(std::vector<Keyframe> keys);
  static AnimationCurve Eased(std::vector<Keyframe> keys, Ease ease);

  float Evaluate(float time) const;
  // The value of the last key at or before time, for on/off values.
  float Step(float time) const;

 private:
  AnimationCurve(std::vector<Keyframe> keys, std::optional<Ease> ease);
  float Tangent(size_t key) const;
  float Hermite(size_t key, float time) const;
  size_t LastKeyAtOrBefore(float time) const;  // 0 before the first key

  std::vector<Keyframe> keys_;
  std::vector<float> tangents_;
  std::optional<Ease> ease_;  // empty: smooth
};

}  // namespace engine
