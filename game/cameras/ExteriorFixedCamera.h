#pragma once
#include "game/cameras/GenericCameraScript.h"

// A camera bolted to the hull: it only moves with the ship, and shakes hard on a hit.
class ExteriorFixedCamera : public GenericCameraScript {
 public:
  ExteriorFixedCamera() { shakeDivisor = 1; }
};
