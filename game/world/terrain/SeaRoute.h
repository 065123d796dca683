#pragma once
#include <vector>

#include "engine/math/Vector.h"
#include "game/world/terrain/LandMask.h"

// A way by sea between two points of the map (x east, y north), searched on the land mask and
// kept clear of the coasts where the water allows. Either end may lie on land (a berth on a
// quay); when no water links them the route is the straight line.
class SeaRoute {
 public:
  // The route's corners, `to` last.
  static std::vector<engine::Vector2> Plan(const LandMask& mask, engine::Vector2 from, engine::Vector2 to);
  // From `from` through every corner.
  static float Length(engine::Vector2 from, const std::vector<engine::Vector2>& corners);
  // Whether the straight line from a to b crosses no land.
  static bool InSight(const LandMask& mask, engine::Vector2 a, engine::Vector2 b);
};
