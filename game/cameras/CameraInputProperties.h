#pragma once
#include "engine/math/Vector.h"

// The camera gestures of one frame, as CameraInput reads them from the screen.
struct CameraInputProperties {
  // x: vertical drag, y: horizontal drag, degrees for this frame.
  engine::Vector2 rotateCamera{0, 0};
  // Pinch amount for this frame; spreading the fingers is negative (zoom in).
  float zoomInOutCamera = 0;
  // Fingers (or the mouse) currently down on the camera touch area.
  int inputOnRotateZoomCameraButton = 0;
  bool doubleTap = false;
};
