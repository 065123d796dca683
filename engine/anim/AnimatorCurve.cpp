/*
 * Reads an authored curve and turns it into keyframes. Fields checks the property name and marks
 * unknown ones as reported, EndTime helps a state without a duration find its length, and Build
 * needs that length to close an open from/to pair.
 */
#include "engine/anim/AnimatorCurve.h"

#include <algorithm>
#include <array>

#include "engine/anim/AnimatedProperty.h"

namespace engine {
namespace {

// The easing names, then "smooth".
std::span<const std::string_view> EaseNames() {
  static const auto names = [] {
    // kSmooth equals the number of easings, so "smooth" takes the slot right after them.
    std::array<std::string_view, AnimatorCurve::kSmooth + 1> list;
    std::copy(Easing::Names().begin(), Easing::Names().end(), list.begin());
    list.back() = "smooth";
    return list;
  }();
  return names;
}

}  // namespace

void AnimatorCurve::Fields(FieldVisitor& v) {
  v.Field("path", path);
  v.Field("property", property);
  if (!property.empty() && !AnimatedProperty::Exists(property)) {
    // Read the name once more as a choice among the known ones, so the loader reports it
    // with its file and place.
    int unknown = -1;
    // The value lands in a throwaway variable, leaving property as authored.
    v.EnumField("property", unknown, AnimatedProperty::Names());
    reported = true;
  }
  v.Field("keys", keys);
  if (keys.empty()) {
    v.Field("from", from);
    v.Field("to", to);
    v.Field("start", start);
    v.Field("end", end);
  }
  v.EnumField("ease", ease, EaseNames());
}

float AnimatorCurve::EndTime() const {
  // With end at -1 this yields start, so an open-ended curve does not stretch its state.
  if (keys.empty()) return std::max(start, end);
  float last = 0;
  for (const Vector2& key : keys) last = std::max(last, key.x);
  return last;
}

AnimationCurve AnimatorCurve::Build(float stateLength) const {
  std::vector<AnimationCurve::Keyframe> frames;
  for (const Vector2& key : keys) frames.push_back({key.x, key.y});
  if (keys.empty()) frames = {{start, from}, {end < 0 ? stateLength : end, to}};
  return ease == kSmooth ? AnimationCurve::Smooth(std::move(frames))
                         : AnimationCurve::Eased(std::move(frames), Ease(ease));
}

}  // namespace engine
