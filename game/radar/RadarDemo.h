#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}
class RadarManager;

// A showcase of the radar with no voyage behind it: once the driving interface is up,
// a ship sails along the Spanish coast toward `destination`, turning gently, so the
// chart turns, the pins of the nearby ports move and the arrow points the way. The
// destination is set as the player's job, so run it with a scratch --data-dir.
class RadarDemo : public engine::Component {
 public:
  std::string destination = "Nice";
  engine::Vector3 start{-12600, 0, 2300};
  float heading = 20;
  float speed = 60;  // world units a second

  void Fields(engine::FieldVisitor& v) override;
  void Update() override;

 private:
  void Begin(RadarManager& radar);

  engine::Ref<RadarManager> radar_;
  engine::Ref<engine::Transform> ship_;
};
