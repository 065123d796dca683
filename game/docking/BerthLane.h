#pragma once
#include <optional>

#include "engine/math/Vector.h"

// The straight run a ship makes into a berth: from the lane's mouth, a few ship lengths
// astern of the berth, along the berth's line until it lies there. Captains and the
// autodocking tow line up at the mouth; a place is laid out so the run stays open.
class BerthLane {
 public:
  static constexpr float kLengths = 4;    // the mouth lies this many ship lengths astern
  static constexpr float kMargin = 0.5f;  // water kept clear either side of the hull

  // `forward` is the way a ship lying in the berth faces (flat, any length).
  BerthLane(engine::Vector3 berth, engine::Vector3 forward, float shipLength, float shipBeam);

  engine::Vector3 Mouth() const { return berth_ - forward_ * (kLengths * length_); }
  // Where the hull, with the margin, first meets land or a harbour structure on its way
  // in from the mouth; nothing when the run is clear. Physics queries: call it with the
  // place's buildings and the coast's colliders loaded.
  std::optional<engine::Vector3> FirstObstacle() const;

  // The same question for any straight run of a ship's centre, `reach` either side.
  static std::optional<engine::Vector3> FirstObstacle(engine::Vector3 from, engine::Vector3 to, float reach);

 private:
  engine::Vector3 berth_, forward_;
  float length_, beam_;
};
