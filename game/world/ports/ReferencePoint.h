#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/core/enums/AllPorts.h"

// A point of a place on the map: the place itself or one of its berth, fuel, repair,
// rescue, mission-selection or start points.
struct ReferencePoint {
  engine::Ref<engine::Transform> transform;
  AllPorts name = AllPorts::Alexandria;
  bool isActive = false;  // the place's buildings are loaded (place list only)
  bool isOilRig = false;
};
