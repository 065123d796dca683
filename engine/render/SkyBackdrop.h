#pragma once
#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {

// A painted sky over an open sea, drawn behind everything else: a gradient from the
// zenith to a hazy horizon, drifting clouds, a low sun, and gently running waves that
// mirror the sky and catch the sun. It stands in for the 3-D world where there is none.
class SkyBackdrop : public Component {
 public:
  Color skyTopColor{0.13f, 0.33f, 0.66f};
  Color skyMidColor{0.38f, 0.60f, 0.86f};
  Color horizonColor{0.82f, 0.86f, 0.90f};
  Color seaColor{0.02f, 0.13f, 0.22f};      // deep water seen from above
  Color seaGlowColor{0.05f, 0.32f, 0.38f};  // light scattered inside the wave crests
  Color sunColor{1.0f, 0.93f, 0.80f};
  float sunAzimuth = 18;   // degrees to the right of the view
  float sunElevation = 9;  // degrees above the horizon
  float horizon = 0.56f;   // height of the horizon on the screen, 0 bottom .. 1 top
  float waveHeight = 1;    // 0 a mirror .. 2 a fresh breeze
  float waveSpeed = 1;
  float cloudCover = 0.45f;  // 0 clear .. 1 overcast

  void Fields(FieldVisitor& visitor) override;
};

}  // namespace engine
