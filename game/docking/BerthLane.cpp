#include "game/docking/BerthLane.h"

#include <algorithm>
#include <cmath>

#include "engine/core/LayerMask.h"
#include "engine/physics/Physics.h"

namespace {
constexpr float kHullHeight = 0.5f;  // the probes sit at the hull's middle, above the waterline
}

BerthLane::BerthLane(engine::Vector3 berth, engine::Vector3 forward, float shipLength, float shipBeam)
    : berth_(berth.x, kHullHeight, berth.z), length_(shipLength), beam_(shipBeam) {
  const engine::Vector3 flat(forward.x, 0, forward.z);
  forward_ = glm::length(flat) > 1e-6f ? glm::normalize(flat) : engine::Vector3(0, 0, 1);
}

std::optional<engine::Vector3> BerthLane::FirstObstacle() const {
  const float reach = beam_ / 2 + kMargin;
  // The hull reaches half a length past its centre, astern at the mouth and ahead at the berth.
  const engine::Vector3 from = Mouth() - forward_ * (length_ / 2);
  const engine::Vector3 to = berth_ + forward_ * std::max(0.f, length_ / 2 - reach);
  return FirstObstacle(from, to, reach);
}

std::optional<engine::Vector3> BerthLane::FirstObstacle(engine::Vector3 from, engine::Vector3 to, float reach) {
  static const int layers = engine::LayerMask::GetMask("Map", "Harbor");
  from.y = to.y = kHullHeight;
  const float run = glm::length(to - from);
  const int steps = std::max(1, int(std::ceil(run / (reach * 0.5f))));
  for (int i = 0; i <= steps; ++i) {
    const engine::Vector3 at = from + (to - from) * (float(i) / float(steps));
    if (!engine::Physics::OverlapSphere(at, reach, layers).empty()) return at;
  }
  return std::nullopt;
}
