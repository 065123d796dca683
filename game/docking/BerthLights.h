#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "game/core/enums/ParkingResult.h"

namespace engine {
class MeshRenderer;
}

// The berth's lamps and the light on the water: they show the last verdict, pulsing
// white while the berth is empty, green when the ship lies right, amber on a wall,
// red the wrong way round.
class BerthLights : public engine::Component {
 public:
  engine::Ref<engine::MeshRenderer> glow;   // additive; tinted with _TintColor
  engine::Ref<engine::MeshRenderer> lamps;  // lit; the lamp heads glow in _EmisColor
  engine::Color emptyColor{0.85f, 0.92f, 1, 1};
  engine::Color correctColor{0.2f, 1, 0.35f, 1};
  engine::Color wallColor{1, 0.7f, 0.1f, 1};
  engine::Color wrongWayColor{1, 0.22f, 0.15f, 1};
  float fadeSeconds = 0.35f;
  float pulseSeconds = 1.6f;

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;
  void Update() override;

  void Show(ParkingResult result);
  ParkingResult shown() const { return shown_; }
  engine::Color target() const;

 private:
  void Apply(const engine::Color& c, float brightness);

  ParkingResult shown_ = ParkingResult::Outside;
  engine::Color current_{0.85f, 0.92f, 1, 1};
  float pulseTime_ = 0;
};
