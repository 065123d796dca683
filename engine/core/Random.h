#pragma once
#include <cstdint>

#include "engine/math/Vector.h"

namespace engine {

// The game's random numbers: one seeded generator on the main thread.
class Random {
 public:
  static void InitState(uint64_t seed);
  // An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
  static int Range(int minInclusive, int maxExclusive);
  // A float in [minInclusive, maxInclusive].
  static float Range(float minInclusive, float maxInclusive);
  static float value() { return Range(0.0f, 1.0f); }
  static Vector3 insideUnitSphere();
};

}  // namespace engine
