#include "game/docking/DockingManoeuvre.h"

#include "game/docking/BerthLane.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

using engine::Vector3;

constexpr float kDegrees = 180 / std::numbers::pi_v<float>;
constexpr float kStep = 0.25f;      // path sample spacing, world units
constexpr int kMaxSteps = 40000;    // 10 km of towing at most
constexpr int kSettleSamples = 40;  // the last stretch absorbs what steering left over

// Eases in, cruises, eases out: the share of the path covered at share u of the time.
float Progress(float u) {
  u = std::clamp(u, 0.f, 1.f);
  return u * u * u * (u * (u * 6 - 15) + 10);
}

float Flat(const Vector3& a, const Vector3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

// The signed turn from heading a to heading b, in (-180, 180].
float Turn(float a, float b) {
  float d = std::fmod(b - a, 360.f);
  if (d > 180) d -= 360;
  if (d <= -180) d += 360;
  return d;
}

}  // namespace

Vector3 DockingManoeuvre::Forward(float heading) {
  const float r = heading / kDegrees;
  return {std::sin(r), 0, std::cos(r)};
}

float DockingManoeuvre::HeadingOf(const Vector3& direction) {
  const float h = std::atan2(direction.x, direction.z) * kDegrees;
  return h < 0 ? h + 360 : h;
}

DockingManoeuvre::DockingManoeuvre(const Pose& start, const Pose& berth, float shipLength, const Timing& timing)
    : start_(start), berth_(berth) {
  Steer(std::max(shipLength, 1.f));
  SettleOnBerth();
  arc_.push_back(0);
  for (size_t i = 1; i < points_.size(); ++i)
    arc_.push_back(arc_.back() + Flat(points_[i - 1].position, points_[i].position));
  // The eased profile peaks at 1.875 times its mean speed.
  duration_ = std::clamp(1.875f * Length() / std::max(timing.cruiseSpeed, 0.1f), timing.minSeconds,
                         std::max(timing.minSeconds, timing.maxSeconds));
}

void DockingManoeuvre::Steer(float length) {
  const Vector3 line = Forward(berth_.heading);
  const Vector3 entry = berth_.position - line * (BerthLane::kLengths * length);
  const float maxTurn = kStep / (1.2f * length) * kDegrees;  // turning circles 1.2 lengths in radius
  Pose ship{start_.position, start_.heading};
  points_.push_back(ship);
  bool onLine = false;
  for (int i = 0; i < kMaxSteps; ++i) {
    const Vector3 offset = ship.position - berth_.position;
    const float along = offset.x * line.x + offset.z * line.z;
    const float lateral = std::fabs(offset.x * line.z - offset.z * line.x);
    if (along >= 0) {
      if (lateral < 0.25f * length) break;
      onLine = false;  // missed the berth: go round again
    }
    if (!onLine && Flat(ship.position, entry) < 1.5f * length) onLine = true;
    // First make for the entry astern of the berth, then follow the berth's line a
    // little ahead of the bow.
    const Vector3 target = onLine ? berth_.position + line * std::min(along + 1.5f * length, 0.f) : entry;
    const float wanted = Flat(target, ship.position) > 1e-3f ? HeadingOf(target - ship.position) : berth_.heading;
    ship.heading += std::clamp(Turn(ship.heading, wanted), -maxTurn, maxTurn);
    ship.position += Forward(ship.heading) * kStep;
    points_.push_back(ship);
  }
}

void DockingManoeuvre::SettleOnBerth() {
  // Spread what is left between the last sample and the berth over the final stretch,
  // so the ship ends exactly on it without a jump.
  const Pose last = points_.back();
  const Vector3 gap = berth_.position - last.position;
  const float turn = Turn(last.heading, berth_.heading);
  const size_t n = std::min(points_.size(), size_t(kSettleSamples));
  for (size_t k = 0; k < n; ++k) {
    Pose& p = points_[points_.size() - n + k];
    const float w = float(k + 1) / float(n);
    p.position += gap * w;
    p.heading += turn * w;
  }
  points_.back() = berth_;
}

DockingManoeuvre::Pose DockingManoeuvre::PoseAt(float distance) const {
  const auto it = std::lower_bound(arc_.begin(), arc_.end(), distance);
  if (it == arc_.begin()) return points_.front();
  if (it == arc_.end()) return points_.back();
  const size_t i = size_t(it - arc_.begin());
  const float span = arc_[i] - arc_[i - 1];
  const float t = span > 0 ? (distance - arc_[i - 1]) / span : 1;
  const Pose& a = points_[i - 1];
  const Pose& b = points_[i];
  return {a.position + (b.position - a.position) * t, a.heading + Turn(a.heading, b.heading) * t};
}

DockingManoeuvre::Pose DockingManoeuvre::At(float seconds) const {
  if (seconds >= duration_) return berth_;
  Pose pose = PoseAt(Progress(duration_ > 0 ? seconds / duration_ : 1) * Length());
  pose.heading = std::fmod(pose.heading + 360 * 4, 360.f);
  return pose;
}
