#pragma once
#include <memory>

#include "engine/core/Component.h"

namespace engine {
struct Image;
}

// Paints the radar's sweep on the object's Image: a wedge of afterglow that trails the
// beam (pointing up) counter-clockwise, brightest at the beam, fading to nothing.
class RadarSweepArt : public engine::Component {
 public:
  float trailDegrees = 75;
  float peakAlpha = 0.6f;
  int size = 256;

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;

  static std::shared_ptr<engine::Image> Paint(int size, float trailDegrees, float peakAlpha);
};
