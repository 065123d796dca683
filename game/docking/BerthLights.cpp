/*
 * Colours the berth's glow and lamps after the latest parking verdict. Show only stores the
 * verdict; Update eases the current colour toward the one target() picks, adds the pulse and has
 * Apply write the result to both materials.
 */
#include "game/docking/BerthLights.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldVisitor.h"

REGISTER_COMPONENT(BerthLights);

void BerthLights::Fields(engine::FieldVisitor& v) {
  v.Field("glow", glow);
  v.Field("lamps", lamps);
  v.Field("emptyColor", emptyColor);
  v.Field("correctColor", correctColor);
  v.Field("wallColor", wallColor);
  v.Field("wrongWayColor", wrongWayColor);
  v.Field("fadeSeconds", fadeSeconds);
  v.Field("pulseSeconds", pulseSeconds);
}

void BerthLights::Start() {
  // Starts on the target colour, so the first frames show no fade from the member's initial value.
  current_ = target();
  Apply(current_, 1);
}

void BerthLights::Show(ParkingResult result) { shown_ = result; }

engine::Color BerthLights::target() const {
  switch (shown_) {
    case ParkingResult::Correct: return correctColor;
    case ParkingResult::OnParking: return wallColor;
    case ParkingResult::WrongWay: return wrongWayColor;
    case ParkingResult::Outside: break;
  }
  return emptyColor;
}

void BerthLights::Update() {
  // Unscaled: the lights keep living while the voyage is paused under a popup.
  const float dt = engine::Time::unscaledDeltaTime();
  // The share of the remaining gap closed this frame: 0.035 s at a fade of 0.35 s closes a tenth,
  // so the colour slows as it nears its goal. The cap at 1 stops a long frame from overshooting,
  // and a fade time of zero jumps at once.
  const float k = fadeSeconds > 0 ? std::min(1.f, dt / fadeSeconds) : 1;
  const engine::Color goal = target();
  current_ = {current_.r + (goal.r - current_.r) * k, current_.g + (goal.g - current_.g) * k,
              current_.b + (goal.b - current_.b) * k, 1};
  pulseTime_ += dt;
  // A steady light says "hold it there"; anything else breathes.
  const float phase = pulseSeconds > 0 ? pulseTime_ / pulseSeconds : 0;
  // Swings between 0.4 and 1: with a period of 1.6 s it peaks at 0.4 s and is dimmest at 1.2 s. A
  // period of zero gives a steady 0.7.
  const float pulse = shown_ == ParkingResult::Correct ? 1 : 0.7f + 0.3f * std::sin(phase * 2 * std::numbers::pi_v<float>);
  Apply(current_, pulse);
}

void BerthLights::Apply(const engine::Color& c, float brightness) {
  const engine::Color lit{c.r * brightness, c.g * brightness, c.b * brightness, 1};
  if (auto* g = glow.get())
    if (engine::Material* m = g->material()) m->SetColor("_TintColor", lit);
  if (auto* l = lamps.get())
    if (engine::Material* m = l->material()) m->SetColor("_EmisColor", lit);
}
