#pragma once
#include "engine/core/Component.h"

// A trigger volume on the berth where a crane sets cargo down; tells the crane when a
// load tagged "Cargo" arrives.
class ParkingCargoSpot : public engine::Component {
 public:
  void OnTriggerEnter(engine::Collider& other) override;
};
