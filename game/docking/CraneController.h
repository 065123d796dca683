#pragma once
#include "engine/core/Event.h"

namespace engine {
class Transform;
}

// The harbour crane's side of cargo handling: what a cargo spot tells it when a load
// has been set down on it.
class CraneController {
 public:
  static inline engine::Event<engine::Transform*> onCargoIsInRightPlace;

  static void TriggerCargoIsInRightPlaceEvent(engine::Transform* spot) {
    if (onCargoIsInRightPlace.HasHandlers()) onCargoIsInRightPlace.Invoke(spot);
  }
};
