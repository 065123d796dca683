#pragma once
#include <vector>

#include "engine/math/Vector.h"

// How far the ship still has to sail to a berth: along a route into the berth's place from the
// farthest corner the ship can see over the water, or straight once the berth is near or in
// sight. Positions on the map (x east, y north).
class RouteProgress {
 public:
  // Straight from this near; a route's corners count for little inside a harbour.
  static constexpr float kStraightWithin = 200;

  // `routes` run toward the place of the berth; none: always straight.
  void Start(std::vector<std::vector<engine::Vector2>> routes);
  void Clear() { routes_.clear(); }
  // World units.
  float Remaining(engine::Vector2 ship, engine::Vector2 berth);

 private:
  // From the ship by the route's farthest corner in sight; negative when none is in sight.
  static float Along(const std::vector<engine::Vector2>& route, engine::Vector2 ship, engine::Vector2 berth);

  std::vector<std::vector<engine::Vector2>> routes_;
  size_t chosen_ = 0;
};
