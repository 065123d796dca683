/*
 * Evaluates authored keys through a smooth engine curve that is built on first use. The curve is
 * kept with a copy of the keys it came from, so a change to the public keys takes effect at the
 * next Evaluate.
 */
#include "game/environment/AuthoredCurve.h"

#include <algorithm>
#include <cmath>

float AuthoredCurve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  if (keys != builtFrom_) {
    std::vector<engine::AnimationCurve::Keyframe> frames;
    for (const engine::Vector2& k : keys) frames.push_back({k.x, k.y});
    curve_ = engine::AnimationCurve::Smooth(std::move(frames));
    builtFrom_ = keys;
  }
  return curve_.Evaluate(time);
}

bool AuthoredCurve::IsValid() const {
  const bool finite =
      std::all_of(keys.begin(), keys.end(), [](const engine::Vector2& k) { return std::isfinite(k.x) && std::isfinite(k.y); });
  // Two keys at one time would give the smooth curve an infinite slope.
  const bool rising = std::adjacent_find(keys.begin(), keys.end(), [](const engine::Vector2& a, const engine::Vector2& b) {
                        // Equal times count as a failure: 0, 6, 6 is refused. An empty list or a
                        // single key passes, so callers that need keys must test for them
                        // separately.
                        return b.x <= a.x;
                      }) == keys.end();
  return finite && rising;
}
