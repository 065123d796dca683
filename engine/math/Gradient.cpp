/*
 * Samples a colour ramp by finding the two keys around a time and mixing them channel by channel;
 * the search relies on sorted keys, which IsValid checks and Evaluate does not.
 */
#include "engine/math/Gradient.h"

#include <algorithm>
#include <cmath>

#include "engine/resources/FieldVisitor.h"

namespace engine {

namespace {
Color Mix(const Color& a, const Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
}  // namespace

void Gradient::Key::Fields(FieldVisitor& v) {
  v.Field("time", time);
  v.Field("color", color);
}

Color Gradient::Evaluate(float time) const {
  if (keys.empty()) return Color::White();
  if (time <= keys.front().time) return keys.front().color;
  if (time >= keys.back().time) return keys.back().color;
  // With sorted keys and a finite time, the early returns leave a time strictly between the end
  // keys, so both neighbours exist. Keys sharing a time make a hard step: with keys at 0, 0.5, 0.5
  // and 1, time 0.5 starts from the later 0.5 key.
  auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
  const Key& a = *(next - 1);
  const Key& b = *next;
  const float span = b.time - a.time;
  return span > 0 ? Mix(a.color, b.color, (time - a.time) / span) : b.color;
}

bool Gradient::IsValid() const {
  const bool finite = std::all_of(keys.begin(), keys.end(), [](const Key& k) {
    return std::isfinite(k.time) && std::isfinite(k.color.r) && std::isfinite(k.color.g) && std::isfinite(k.color.b) &&
           std::isfinite(k.color.a);
  });
  const bool sorted = std::is_sorted(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
  return finite && sorted;
}

void Gradient::Fields(FieldVisitor& v) { v.Field("keys", keys); }

}  // namespace engine
