#pragma once
#include <optional>
#include <span>
#include <string_view>

namespace engine {

// The easing curves, in their fixed numbering (saved data and call sites use the numbers).
// clang-format off
enum class Ease {
  easeInQuad, easeOutQuad, easeInOutQuad,
  easeInCubic, easeOutCubic, easeInOutCubic,
  easeInQuart, easeOutQuart, easeInOutQuart,
  easeInQuint, easeOutQuint, easeInOutQuint,
  easeInSine, easeOutSine, easeInOutSine,
  easeInExpo, easeOutExpo, easeInOutExpo,
  easeInCirc, easeOutCirc, easeInOutCirc,
  linear, spring,
  easeInBounce, easeOutBounce, easeInOutBounce,
  easeInBack, easeOutBack, easeInOutBack,
  easeInElastic, easeOutElastic, easeInOutElastic,
  punch,
};
// clang-format on

class Easing {
 public:
  static constexpr int kCount = int(Ease::punch) + 1;

  // Progress t in [0, 1] shaped by the curve: 0 at t = 0 and 1 at t = 1, except punch,
  // which kicks out and settles back to 0. Back, elastic and spring overshoot on the way.
  static float Evaluate(Ease ease, float t);
  // from + (to - from) * Evaluate(ease, t).
  static float Interpolate(Ease ease, float from, float to, float t);

  static std::span<const std::string_view> Names();
  static std::string_view Name(Ease ease) { return Names()[size_t(ease)]; }
  static std::optional<Ease> FromName(std::string_view name);
};

}  // namespace engine
