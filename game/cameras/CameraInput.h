#pragma once
#include "engine/math/Vector.h"
#include "game/cameras/CameraInputProperties.h"

namespace engine {
class GameObject;
struct Touch;
}  // namespace engine

// Turns the touches on the camera's touch area into camera gestures: one finger drags
// to orbit, two fingers pinch to zoom, a double tap re-centres. On a desktop the left
// mouse button drags, the wheel zooms and a double click re-centres.
class CameraInput {
 public:
  static constexpr const char* rotateZoomCameraButton = "MoveCameraButton";
  // Pointer id the button hub reports for the mouse.
  static constexpr int mousePointer = -1;

  CameraInput() = default;
  CameraInput(const CameraInput&) = delete;
  CameraInput& operator=(const CameraInput&) = delete;
  virtual ~CameraInput();

  // Starts listening to presses on the touch area (once).
  void Initialize();
  void DisableInput();
  bool initialized() const { return initialized_; }

  void Pressed(engine::GameObject* button, int id);
  void Released(engine::GameObject* button, int id);

  // The gestures of this frame; call once per frame.
  CameraInputProperties GetCameraInput();

  virtual engine::Vector2 GetInputForRotate(int touchId);
  virtual float GetInputForZoom(int touchIdFirst, int touchIdSecond);

  float speed = 100;
  float angleMaxX = 360;
  float angleMaxY = 360;
  // Zoom per wheel notch, in pinch units (a notch up zooms in).
  float wheelZoom = 0.1f;
  // Longest gap between the clicks of a double click, seconds.
  float doubleClickTime = 0.35f;

 private:
  bool DoubleTapThisFrame();
  bool DoubleClickThisFrame();
  // Where the dragging pointer is, if it is down.
  bool PointerPosition(int touchId, engine::Vector2& position) const;
  void ResetDrag();

  CameraInputProperties cameraInputProperties;
  engine::Vector2 inputIds{0, 0};
  bool initialized_ = false;
  bool startTouch = false;
  bool isMoving = false;
  engine::Vector2 touchPosition{0, 0};
  float posX = 0, posY = 0;
  double lastClickTime_ = -1;
  engine::Vector2 lastClickPosition_{0, 0};
};
