#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/core/enums/BoatName.h"
#include "game/core/enums/QualityLevel.h"

namespace engine {
class Transform;
}  // namespace engine

class CameraInput;
class CameraManager;
class WaterManager;

// A stage for the voyage cameras: one ship's visual under way on the open sea with
// its camera set, driven as a voyage drives it. C steps to the next camera, B to the
// next ship of the fleet; drags, the wheel and double clicks work the camera that is on.
class CameraDemo : public engine::Component {
 public:
  BoatName boat = BoatName::Tanker_Ship_0;
  QualityLevel quality = QualityLevel::High;
  int startCamera = 0;
  float speed = 1.5f;     // world units per second
  float turnRate = 0;     // degrees per second

  CameraDemo();
  ~CameraDemo() override;
  void Fields(engine::FieldVisitor& v) override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;

 private:
  void BuildShip();
  void NextBoat();

  engine::Ref<engine::Transform> ship_;
  engine::Ref<engine::Transform> watchPoint_;
  engine::Ref<engine::Transform> listener_;
  engine::Ref<CameraManager> cameras_;
  engine::Ref<WaterManager> water_;
  std::unique_ptr<CameraInput> input_;
  engine::Vector2 rotate_{0, 0};
};
