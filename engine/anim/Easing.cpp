/*
 * Computes easing curves and maps them to and from their names. Most families are written once as
 * an in curve; Out and InOut derive the other two forms by mirroring it. Evaluate clamps the
 * progress first, which the formulas rely on, and then picks the curve. The name table follows the
 * order of the Ease enum, so an index and an enum value are interchangeable.
 */
#include "engine/anim/Easing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;

// The in-out form of a curve: its in half, then its out half mirrored.
template <class In>
float InOut(In in, float t) {
  // For a quadratic, t = 0.25 gives 0.5 squared over 2, or 0.125, and t = 0.75 gives 1 - 0.125 =
  // 0.875; the halves meet at 0.5.
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}
template <class In>
float Out(In in, float t) {
  return 1 - in(1 - t);
}

float Poly(int n, float t) { return std::pow(t, float(n)); }
float InSine(float t) { return 1 - std::cos(t * kPi / 2); }
// The formula alone would start at 2^-10, about 0.001, rather than at 0.
float InExpo(float t) { return t <= 0 ? 0 : std::pow(2.0f, 10 * t - 10); }
float InCirc(float t) { return 1 - std::sqrt(std::max(0.0f, 1 - t * t)); }
// Negative until t reaches overshoot / (overshoot + 1), about 0.63 for kBack, which makes the
// pull-back before the move.
float InBack(float t, float overshoot) { return t * t * ((overshoot + 1) * t - overshoot); }

// Four parabolic hops of shrinking height, the last one landing at 1.
float OutBounce(float t) {
  constexpr float k = 7.5625f, d = 2.75f;
  // The floor is the lowest point of a hop. Hops meet at 1: at t = 2 / d the second gives 0.25 +
  // 0.75, and the third starts from the same height.
  auto hop = [&](float centre, float floor) { return k * (t - centre / d) * (t - centre / d) + floor; };
  if (t < 1 / d) return k * t * t;
  if (t < 2 / d) return hop(1.5f, 0.75f);
  if (t < 2.5f / d) return hop(2.25f, 0.9375f);
  return hop(2.625f, 0.984375f);
}

// Growing swings of the given period that end on a crest at t = 1, so the in-out form joins up.
float InElastic(float t, float period) {
  if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
  // This phase makes the sine's argument -pi/2 at t = 1, so the negated sine is exactly on its
  // crest there.
  const float phase = 10 + 2.5f * period;
  return -std::pow(2.0f, 10 * t - 10) * std::sin((10 * t - phase) * 2 * kPi / (10 * period));
}

// A quick swing past the target that settles on it.
float Spring(float t) {
  // The swing term fades to 0 at t = 1, leaving 1. A t above 1 would raise a negative number to a
  // fractional power.
  return (std::sin(t * kPi * (0.2f + 2.5f * t * t * t)) * std::pow(1 - t, 2.2f) + t) * (1 + 1.2f * (1 - t));
}

// A kick towards the target that shakes back to the start.
float Punch(float t) {
  // The formula does not return to 0 by itself at t = 1, so the ends are fixed here.
  if (t <= 0 || t >= 1) return 0;
  constexpr float period = 0.3f;
  return std::pow(2.0f, -10 * t) * std::sin(t * 2 * kPi / period);
}

}  // namespace

float Easing::Evaluate(Ease ease, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  auto poly = [](int n) { return [n](float x) { return Poly(n, x); }; };
  switch (ease) {
    case Ease::easeInQuad: return Poly(2, t);
    case Ease::easeOutQuad: return Out(poly(2), t);
    case Ease::easeInOutQuad: return InOut(poly(2), t);
    case Ease::easeInCubic: return Poly(3, t);
    case Ease::easeOutCubic: return Out(poly(3), t);
    case Ease::easeInOutCubic: return InOut(poly(3), t);
    case Ease::easeInQuart: return Poly(4, t);
    case Ease::easeOutQuart: return Out(poly(4), t);
    case Ease::easeInOutQuart: return InOut(poly(4), t);
    case Ease::easeInQuint: return Poly(5, t);
    case Ease::easeOutQuint: return Out(poly(5), t);
    case Ease::easeInOutQuint: return InOut(poly(5), t);
    case Ease::easeInSine: return InSine(t);
    case Ease::easeOutSine: return Out(InSine, t);
    case Ease::easeInOutSine: return InOut(InSine, t);
    case Ease::easeInExpo: return InExpo(t);
    case Ease::easeOutExpo: return Out(InExpo, t);
    case Ease::easeInOutExpo: return InOut(InExpo, t);
    case Ease::easeInCirc: return InCirc(t);
    case Ease::easeOutCirc: return Out(InCirc, t);
    case Ease::easeInOutCirc: return InOut(InCirc, t);
    case Ease::linear: return t;
    case Ease::spring: return Spring(t);
    // Bounce is written in its out form, so mirroring it with Out yields the in form.
    case Ease::easeInBounce: return Out(OutBounce, t);
    case Ease::easeOutBounce: return OutBounce(t);
    case Ease::easeInOutBounce: return InOut([](float x) { return Out(OutBounce, x); }, t);
    case Ease::easeInBack: return InBack(t, kBack);
    case Ease::easeOutBack: return Out([](float x) { return InBack(x, kBack); }, t);
    // InOut halves the curve's height; the larger overshoot makes up for it, keeping the pull-back
    // at about 0.1 as in easeInBack.
    case Ease::easeInOutBack: return InOut([](float x) { return InBack(x, kBack * 1.525f); }, t);
    case Ease::easeInElastic: return InElastic(t, 0.3f);
    case Ease::easeOutElastic: return Out([](float x) { return InElastic(x, 0.3f); }, t);
    case Ease::easeInOutElastic: return InOut([](float x) { return InElastic(x, 0.45f); }, t);
    case Ease::punch: return Punch(t);
  }
  // Reached by numbers outside the enum, which then behave as linear.
  return t;
}

float Easing::Interpolate(Ease ease, float from, float to, float t) { return from + (to - from) * Evaluate(ease, t); }

std::span<const std::string_view> Easing::Names() {
  // Keep this in the order of Ease: Name indexes it by value and FromName casts the index back.
  static constexpr std::array<std::string_view, kCount> names = {
      "easeInQuad",     "easeOutQuad",      "easeInOutQuad",  "easeInCubic", "easeOutCubic",  "easeInOutCubic",
      "easeInQuart",    "easeOutQuart",     "easeInOutQuart", "easeInQuint", "easeOutQuint",  "easeInOutQuint",
      "easeInSine",     "easeOutSine",      "easeInOutSine",  "easeInExpo",  "easeOutExpo",   "easeInOutExpo",
      "easeInCirc",     "easeOutCirc",      "easeInOutCirc",  "linear",      "spring",        "easeInBounce",
      "easeOutBounce",  "easeInOutBounce",  "easeInBack",     "easeOutBack", "easeInOutBack", "easeInElastic",
      "easeOutElastic", "easeInOutElastic", "punch"};
  return names;
}

std::optional<Ease> Easing::FromName(std::string_view name) {
  const auto names = Names();
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) return Ease(i);
  return std::nullopt;
}

}  // namespace engine
