/*
 * Reads the mouse and touches into one set of camera gestures per frame. Press and release events
 * from the button hub count the pointers on the camera area and note their ids; GetCameraInput
 * then picks the gesture by that count: one rotates, two zoom. The drag and click state carries
 * over from frame to frame, so a second call in the same frame would measure a drag of zero.
 */
#include "game/cameras/CameraInput.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "game/screens/UserInputManager.h"

using engine::Input;
using engine::Vector2;

namespace {

const engine::Touch* FindTouch(int fingerId) {
  for (const engine::Touch& t : Input::touches())
    if (t.fingerId == fingerId) return &t;
  return nullptr;
}

bool IsCameraArea(engine::GameObject* button) {
  return button && button->name() == CameraInput::rotateZoomCameraButton;
}

}  // namespace

CameraInput::~CameraInput() { DisableInput(); }

void CameraInput::Initialize() {
  // Registering twice would count each press twice, so one finger would look like a pinch.
  if (initialized_) return;
  initialized_ = true;
  UserInputManager::onButtonDown.Add(this, &CameraInput::Pressed);
  UserInputManager::onButtonUp.Add(this, &CameraInput::Released);
}

void CameraInput::DisableInput() {
  if (!initialized_) return;
  initialized_ = false;
  UserInputManager::onButtonDown.Remove(this, &CameraInput::Pressed);
  UserInputManager::onButtonUp.Remove(this, &CameraInput::Released);
}

void CameraInput::Pressed(engine::GameObject* button, int id) {
  if (!IsCameraArea(button)) return;
  int& fingers = cameraInputProperties.inputOnRotateZoomCameraButton;
  // The ids are kept in order of arrival: the first pointer rotates, and the second joins it for
  // the zoom.
  if (fingers == 0) inputIds.x = float(id);
  if (fingers == 1) inputIds.y = float(id);
  ++fingers;
}

void CameraInput::Released(engine::GameObject* button, int) {
  if (!IsCameraArea(button)) return;
  // A release whose press came before Initialize must not leave a negative count.
  int& fingers = cameraInputProperties.inputOnRotateZoomCameraButton;
  if (fingers > 0) --fingers;
}

CameraInputProperties CameraInput::GetCameraInput() {
  if (!initialized_) return cameraInputProperties;
  CameraInputProperties& p = cameraInputProperties;
  p.doubleTap = DoubleTapThisFrame();
  const int first = int(inputIds.x);
  if (p.inputOnRotateZoomCameraButton == 1) {
    p.rotateCamera = GetInputForRotate(first);
    p.zoomInOutCamera = 0;
  } else if (p.inputOnRotateZoomCameraButton == 2) {
    p.zoomInOutCamera = GetInputForZoom(first, int(inputIds.y));
    p.rotateCamera = {0, 0};
    // Forgetting the drag makes the next one start from where the finger then is, so the view
    // doesn't jump after a pinch.
    ResetDrag();
  } else {
    p.rotateCamera = GetInputForRotate(first);
    ResetDrag();
    p.zoomInOutCamera = 0;
    inputIds = {0, 0};
  }
  // The wheel counts only when no finger is down, and it then replaces the pinch value. One notch
  // up gives -0.1, the same as spreading two fingers by a tenth of the screen width.
  const float wheel = Input::touchCount() == 0 ? Input::mouseScrollDelta().y : 0.0f;
  if (wheel != 0) p.zoomInOutCamera = -wheel * wheelZoom;
  return p;
}

void CameraInput::ResetDrag() { startTouch = isMoving = false; }

bool CameraInput::PointerPosition(int touchId, Vector2& position) const {
  if (touchId == mousePointer) {
    // Touches take precedence: the mouse drags only while no finger is on the screen.
    if (Input::touchCount() > 0 || !Input::GetMouseButton(0)) return false;
    position = Input::mousePosition();
    return true;
  }
  // Only the first finger on the screen orbits.
  if (touchId != 0) return false;
  const engine::Touch* touch = FindTouch(0);
  if (!touch) return false;
  position = touch->position;
  return true;
}

Vector2 CameraInput::GetInputForRotate(int touchId) {
  Vector2 current;
  if (!PointerPosition(touchId, current)) {
    posX = posY = 0;
    return {0, 0};
  }
  if (!startTouch) {
    startTouch = true;
    touchPosition = current;
    posX = posY = 0;
  }
  // With a speed of 100 the pointer must travel more than 20 pixels along one axis before the drag
  // begins. That axis then restarts from the current position, so the travel spent on crossing the
  // threshold isn't turned into rotation.
  const float threshold = 0.2f * speed;
  if (!isMoving) {
    if (std::abs(current.x - touchPosition.x) > threshold) touchPosition.x = current.x, isMoving = true;
    if (std::abs(current.y - touchPosition.y) > threshold) touchPosition.y = current.y, isMoving = true;
  }
  if (isMoving) {
    // A full screen width is worth 360 degrees: 100 pixels to the right on a screen 1000 wide
    // gives -36. Moving touchPosition up afterwards makes each result the change since the last
    // call, not since the press.
    posY = angleMaxX * (touchPosition.x - current.x) / float(engine::Screen::width());
    posX = angleMaxY * (touchPosition.y - current.y) / float(engine::Screen::height());
    touchPosition = current;
  }
  return {posX, posY};
}

float CameraInput::GetInputForZoom(int touchIdFirst, int touchIdSecond) {
  const engine::Touch* a = FindTouch(touchIdFirst);
  const engine::Touch* b = FindTouch(touchIdSecond);
  if (!a || !b || a == b) return 0;
  // Taking off each finger's delta gives the gap one step earlier. Fingers going from 200 to 300
  // pixels apart on a screen 1000 wide give -0.1.
  const float previous = glm::length((a->position - a->deltaPosition) - (b->position - b->deltaPosition));
  const float current = glm::length(a->position - b->position);
  return (previous - current) / float(engine::Screen::width());
}

bool CameraInput::DoubleTapThisFrame() {
  if (Input::touchCount() == 0) return DoubleClickThisFrame();
  for (const engine::Touch& t : Input::touches())
    if (t.phase == engine::TouchPhase::Began && t.tapCount == 2) return true;
  return false;
}

bool CameraInput::DoubleClickThisFrame() {
  if (!Input::GetMouseButtonDown(0)) return false;
  const double now = engine::Time::unscaledTime();
  const Vector2 at = Input::mousePosition();
  // A negative lastClickTime_ means that no first click is waiting. A click that comes too late or
  // too far away isn't lost: it becomes the first of a new pair.
  const bool second = lastClickTime_ >= 0 && now - lastClickTime_ <= doubleClickTime &&
                      glm::length(at - lastClickPosition_) <= 0.2f * speed;
  // A third click starts a new pair.
  lastClickTime_ = second ? -1 : now;
  lastClickPosition_ = at;
  return second;
}
