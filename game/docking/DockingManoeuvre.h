#pragma once
#include <vector>

#include "engine/math/Vector.h"

// The path a ship is towed along into a berth, steered as a ship turns (never tighter
// than a couple of ship lengths): toward a point a few lengths astern of the berth
// until it lies roughly in line, then along the berth's line, sliding in bow first.
// It starts gently, cruises and slows to a stop exactly on the berth.
class DockingManoeuvre {
 public:
  struct Pose {
    engine::Vector3 position;
    float heading;  // degrees about the vertical; 0 faces +z, 90 faces +x
  };
  struct Timing {
    float cruiseSpeed = 18;  // world units per second at the fastest
    float minSeconds = 5;
    float maxSeconds = 14;
  };

  DockingManoeuvre(const Pose& start, const Pose& berth, float shipLength, const Timing& timing);

  float Duration() const { return duration_; }
  float Length() const { return arc_.back(); }
  // Where the ship lies `seconds` after the start; the berth itself from Duration() on.
  Pose At(float seconds) const;

  static engine::Vector3 Forward(float heading);
  static float HeadingOf(const engine::Vector3& direction);

 private:
  void Steer(float shipLength);
  void SettleOnBerth();
  Pose PoseAt(float distance) const;

  std::vector<Pose> points_;  // the path, finely sampled
  std::vector<float> arc_;               // distance along the path at each sample
  Pose start_, berth_;
  float duration_ = 0;
};
