#pragma once
#include "engine/core/Ref.h"
#include "game/core/enums/BoatName.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine
class HarborManager;
class WaterManager;

// The harbor a voyage keeps hidden beside its sea, far off the chart, and shows over
// the paused voyage when the player opens it. Without the harbor template the voyage
// pauses into the harbor menu over its own view.
class VoyageHarbor {
 public:
  // The harbor lies this far north of every place on the chart.
  static constexpr float kOffshore = 60000;

  void Load();
  // Shows the harbor with the ship, hiding the chart, the sea and the voyage camera.
  void Open(BoatName ship, engine::Transform* map, WaterManager* water, engine::Camera* voyageCamera);
  void Close(engine::Transform* map, WaterManager* water, engine::Camera* voyageCamera);
  HarborManager* harbor() const { return harbor_.get(); }

 private:
  engine::Ref<HarborManager> harbor_;
};
