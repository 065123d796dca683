/*
 * Turns a list of keyframes into a value for a given time. The constructor sorts the keys and, for
 * a smooth curve, works out one tangent per key, so evaluation only has to find the segment and
 * blend its two ends. An eased curve stores no tangents and leaves the blend to Easing. Step skips
 * blending and returns a key's value as it is.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>

namespace engine {

AnimationCurve AnimationCurve::Smooth(std::vector<Keyframe> keys) { return AnimationCurve(std::move(keys), {}); }

AnimationCurve AnimationCurve::Eased(std::vector<Keyframe> keys, Ease ease) {
  return AnimationCurve(std::move(keys), ease);
}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys, std::optional<Ease> ease)
    : keys_(std::move(keys)), ease_(ease) {
  // Sorting comes before the tangents, which read neighbouring keys. It is stable, so keys at the
  // same time keep the order given and can form a jump.
  std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
  if (!ease_)
    for (size_t i = 0; i < keys_.size(); ++i) tangents_.push_back(Tangent(i));
}

// The mean of the slopes on either side; zero at the ends and where the curve turns.
float AnimationCurve::Tangent(size_t key) const {
  if (key == 0 || key + 1 >= keys_.size()) return 0;
  const Keyframe &a = keys_[key - 1], &b = keys_[key], &c = keys_[key + 1];
  // Keys at the same time would divide by zero; their slope counts as 0, which also makes the
  // tangent 0 below.
  const float before = b.time > a.time ? (b.value - a.value) / (b.time - a.time) : 0;
  const float after = c.time > b.time ? (c.value - b.value) / (c.time - b.time) : 0;
  // Slopes of opposite sign mean a peak or a dip. Keys (0, 0), (1, 2), (3, 4) have slopes 2 and 1
  // around the middle one, giving 1.5; slopes 2 and -1 give 0.
  if (before * after <= 0) return 0;
  return (before + after) / 2;
}

float AnimationCurve::Hermite(size_t key, float time) const {
  const Keyframe &a = keys_[key], &b = keys_[key + 1];
  const float span = b.time - a.time;
  const float s = (time - a.time) / span, s2 = s * s, s3 = s2 * s;
  // Tangents are per unit of time while s runs from 0 to 1, hence the factor span. From value 0 to
  // 1 with flat tangents, s = 0.25 gives 0.15625.
  return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * span * tangents_[key] + (-2 * s3 + 3 * s2) * b.value +
         (s3 - s2) * span * tangents_[key + 1];
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  // Time lies strictly inside the curve, so the segment after `key` has a positive span.
  const size_t key = LastKeyAtOrBefore(time);
  if (!ease_) return Hermite(key, time);
  const Keyframe &a = keys_[key], &b = keys_[key + 1];
  return Easing::Interpolate(*ease_, a.value, b.value, (time - a.time) / (b.time - a.time));
}

float AnimationCurve::Step(float time) const {
  if (keys_.empty()) return 0;
  return keys_[LastKeyAtOrBefore(time)].value;
}

size_t AnimationCurve::LastKeyAtOrBefore(float time) const {
  // Finds the first key strictly later than time and steps back one. With keys at 0, 1, 1, 2 and
  // time 1 that is index 2, the later of the equal pair.
  const auto next =
      std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
  return next == keys_.begin() ? 0 : size_t(next - keys_.begin()) - 1;
}

}  // namespace engine
