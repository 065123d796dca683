#pragma once
#include "engine/core/Component.h"

// A marker that breathes: the glow of its lamps swells and fades (the renderer's "_Emission"),
// so it catches the eye from a ship's deck. Unscaled time: it goes on under a popup.
class MarkerGlow : public engine::Component {
 public:
  float low = 0.7f;
  float high = 1.8f;
  float pulseSeconds = 1.4f;

  void Fields(engine::FieldVisitor& v) override;
  void Update() override;
  // The glow `seconds` into the pulse.
  float Brightness(float seconds) const;

 private:
  float time_ = 0;
};
