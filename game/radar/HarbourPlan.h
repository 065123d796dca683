#pragma once
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "game/world/ports/PortSettings.h"

// The outline of a place's harbour for the radar at close range: the footprint of every quay,
// pier, breakwater and building laid down at the lowest detail, on the map (x east, y north).
// A place without a readable layout has none.
class HarbourPlan {
 public:
  struct Footprint {
    engine::Vector2 centre;
    engine::Vector2 size;  // across, along
    float heading = 0;     // degrees about the vertical, clockwise seen from above
  };

  static std::vector<Footprint> For(const PortSettings& place);

 private:
  // The piece's collision box seen from above, in its own frame: centre and size. Zero for
  // pieces without one (trees, boats).
  static const std::pair<engine::Vector2, engine::Vector2>& BoxOf(const std::string& prefab);
};
