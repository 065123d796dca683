/*
 * Float helpers for clamping, interpolation, stepping and angle wrapping, where DeltaAngle relies
 * on the range that Repeat guarantees.
 */
#pragma once
#include <algorithm>
#include <cmath>

namespace engine::Mathf {

inline constexpr float Rad2Deg = 57.2957795f;

inline float Clamp(float v, float lo, float hi) { return std::min(std::max(v, lo), hi); }
inline float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
inline float InverseLerp(float a, float b, float v) { return a == b ? 0.0f : Clamp01((v - a) / (b - a)); }
// v wrapped into [0, length).
inline float Repeat(float v, float length) {
  float r = v - std::floor(v / length) * length;
  // For a tiny negative v the subtraction can round up to length itself; returning 0 keeps the
  // upper end exclusive.
  return r >= length ? 0.0f : r;
}
inline float MoveTowards(float current, float target, float maxDelta) {
  if (std::abs(target - current) <= maxDelta) return target;
  return current + std::copysign(maxDelta, target - current);
}
// Shortest difference between two angles in degrees, in (-180, 180].
inline float DeltaAngle(float from, float to) {
  // From 350 to 10, -340 wraps to 20; from 10 to 350, 340 is over 180 and becomes -20.
  float d = Repeat(to - from, 360.0f);
  return d > 180.0f ? d - 360.0f : d;
}
inline bool Approximately(float a, float b, float eps = 1e-5f) { return std::abs(a - b) <= eps; }
inline float Sign(float v) { return v >= 0 ? 1.0f : -1.0f; }

}  // namespace engine::Mathf
