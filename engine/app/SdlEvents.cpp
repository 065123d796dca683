/*
 * Drains SDL's event queue and turns each event into calls on Input, Screen, World or Application.
 * Poll feeds Handle, which picks a handler by event type; the handlers translate SDL's codes, axes
 * and coordinates through the free functions above the class, where -1 stands for a code with no
 * counterpart. UpdateScreenSize keeps the window's pixel size and scale, which the pointer
 * conversions read, so it has to run again after each resize. Focus and background events share
 * one paused flag, and a single controller is held open until it is removed.
 */
#include "engine/render/gl/GLApi.h"
// GL first: it must own the GL declarations.
#include "engine/app/SdlEvents.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"

namespace engine {
namespace {

// Scans the table in order and returns nullptr for a key it lacks. Two SDL keys may share a name:
// Android's back key counts as Escape and the keypad's Enter as Return, so the game sees no
// difference between them.
const char* KeyName(SDL_Keycode key) {
  static const struct {
    SDL_Keycode sdl;
    const char* name;
  } kKeys[] = {
      {SDLK_UP, "UpArrow"},         {SDLK_DOWN, "DownArrow"},     {SDLK_LEFT, "LeftArrow"},
      {SDLK_RIGHT, "RightArrow"},   {SDLK_ESCAPE, "Escape"},      {SDLK_AC_BACK, "Escape"},
      {SDLK_RETURN, "Return"},      {SDLK_KP_ENTER, "Return"},    {SDLK_SPACE, "Space"},
      {SDLK_BACKSPACE, "Backspace"}, {SDLK_TAB, "Tab"},           {SDLK_DELETE, "Delete"},
      {SDLK_LSHIFT, "LeftShift"},   {SDLK_RSHIFT, "RightShift"},  {SDLK_LCTRL, "LeftControl"},
      {SDLK_RCTRL, "RightControl"}, {SDLK_LALT, "LeftAlt"},       {SDLK_RALT, "RightAlt"},
      {SDLK_F1, "F1"},              {SDLK_F2, "F2"},              {SDLK_F3, "F3"},
      {SDLK_F4, "F4"},              {SDLK_F5, "F5"},              {SDLK_F6, "F6"},
      {SDLK_F7, "F7"},              {SDLK_F8, "F8"},              {SDLK_F9, "F9"},
      {SDLK_F10, "F10"},            {SDLK_F11, "F11"},            {SDLK_F12, "F12"},
  };
  for (const auto& k : kKeys)
    if (k.sdl == key) return k.name;
  return nullptr;
}

KeyCode ToKeyCode(SDL_Keycode key) {
  // SDL's codes for letters and digits are their ASCII values, so the name is made from the code:
  // SDLK_a is 97, toupper gives 65, and the name is "A". Digits pass through toupper unchanged.
  // This is why neither group is in KeyName's table.
  if ((key >= SDLK_a && key <= SDLK_z) || (key >= SDLK_0 && key <= SDLK_9))
    return Input::KeyFromName(std::string(1, char(std::toupper(int(key)))));
  const char* name = KeyName(key);
  return name ? Input::KeyFromName(name) : -1;
}

// Numbers the buttons left, right, middle, whereas SDL counts the middle one before the right.
// Extra buttons become -1.
int ToButton(Uint8 sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
  }
}

// SDL reports the accelerometer in m/s² along the device's natural (portrait) axes,
// gravity pointing away from the ground; the game wants g along the screen as it is
// held now, gravity pointing down: flat on a table, face up, reads (0, 0, -1).
Vector3 ToScreenG(const float* a) {
  // Negating turns SDL's reading into the direction of gravity, and the division turns m/s² into
  // g. A phone at rest in landscape that reads (9.8, 0, 0) gives g of about (-1, 0, 0); the
  // landscape case turns that into (0, -1, 0), straight down the screen. The flipped case starts
  // from the opposite sign of x and ends at the same result. z points out of the screen, so no
  // rotation touches it.
  const Vector3 g = -Vector3(a[0], a[1], a[2]) / SDL_STANDARD_GRAVITY;
  switch (SDL_GetDisplayOrientation(0)) {
    case SDL_ORIENTATION_LANDSCAPE: return {-g.y, g.x, g.z};
    case SDL_ORIENTATION_LANDSCAPE_FLIPPED: return {g.y, -g.x, g.z};
    case SDL_ORIENTATION_PORTRAIT_FLIPPED: return {-g.x, -g.y, g.z};
    default: return g;
  }
}

// Opens the first accelerometer SDL lists. A null result, from a failed start of the subsystem, no
// such sensor or a failed open, means there is no tilt input; OnSensor and the destructor both
// check for it.
SDL_Sensor* OpenAccelerometer() {
  if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return nullptr;
  for (int i = 0; i < SDL_NumSensors(); ++i)
    if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) return SDL_SensorOpen(i);
  return nullptr;
}

// SDL's order of axes and buttons differs from ours; -1 for the ones the game ignores.
int ToGamepadAxis(Uint8 axis) {
  // The result is an int rather than a GamepadAxis so that -1 can mean "ignored"; OnControllerAxis
  // tests for it before casting back.
  switch (axis) {
    case SDL_CONTROLLER_AXIS_LEFTX: return int(GamepadAxis::LeftX);
    case SDL_CONTROLLER_AXIS_LEFTY: return int(GamepadAxis::LeftY);
    case SDL_CONTROLLER_AXIS_RIGHTX: return int(GamepadAxis::RightX);
    case SDL_CONTROLLER_AXIS_RIGHTY: return int(GamepadAxis::RightY);
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT: return int(GamepadAxis::LeftTrigger);
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: return int(GamepadAxis::RightTrigger);
    default: return -1;
  }
}

// Face buttons are mapped by their place on the pad, so A is South and Y is North. As with the
// axes, -1 must be filtered out before the cast to GamepadButton.
int ToGamepadButton(Uint8 button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return int(GamepadButton::South);
    case SDL_CONTROLLER_BUTTON_B: return int(GamepadButton::East);
    case SDL_CONTROLLER_BUTTON_X: return int(GamepadButton::West);
    case SDL_CONTROLLER_BUTTON_Y: return int(GamepadButton::North);
    case SDL_CONTROLLER_BUTTON_BACK: return int(GamepadButton::Back);
    case SDL_CONTROLLER_BUTTON_GUIDE: return int(GamepadButton::Guide);
    case SDL_CONTROLLER_BUTTON_START: return int(GamepadButton::Start);
    case SDL_CONTROLLER_BUTTON_LEFTSTICK: return int(GamepadButton::LeftStick);
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return int(GamepadButton::RightStick);
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return int(GamepadButton::LeftShoulder);
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return int(GamepadButton::RightShoulder);
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return int(GamepadButton::DpadUp);
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return int(GamepadButton::DpadDown);
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return int(GamepadButton::DpadLeft);
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return int(GamepadButton::DpadRight);
    default: return -1;
  }
}

// SDL's sticks point y down and run to 32767 (triggers 0..32767).
float ToAxisValue(GamepadAxis axis, Sint16 raw) {
  // A Sint16 reaches -32768, which divided by 32767 falls just below -1, hence the lower bound.
  // Only the two Y axes change sign: a left stick pulled fully down reads 32767 and becomes -1,
  // while a trigger at 32767 stays 1.
  const float value = std::max(-1.0f, float(raw) / 32767.0f);
  return axis == GamepadAxis::LeftY || axis == GamepadAxis::RightY ? -value : value;
}

}  // namespace

// The screen size is read here so that pointer conversions have a valid scale before the first
// event comes in.
SdlEvents::SdlEvents(GLWindow& window) : window_(window), accelerometer_(OpenAccelerometer()) {
  UpdateScreenSize();
  // Controllers already plugged in arrive as device-added events once this is up.
  SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
}

SdlEvents::~SdlEvents() {
  // Devices are closed before their subsystems are quit, because the handles belong to those
  // subsystems. Input is told that the gamepad is gone even if none was open.
  if (controller_) SDL_GameControllerClose(controller_);
  Input::SetGamepadConnected(false);
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  if (accelerometer_) SDL_SensorClose(accelerometer_);
  SDL_QuitSubSystem(SDL_INIT_SENSOR);
}

void SdlEvents::UpdateScreenSize() {
  int windowWidth = 1, windowHeight = 1;
  SDL_GetWindowSize(window_.window(), &windowWidth, &windowHeight);
  window_.DrawableSize(pixelWidth_, pixelHeight_);
  // Window units and pixels differ on high-density displays: an 800 x 600 window with a 1600 x
  // 1200 drawable gives a scale of 2 on both axes. The lower bound of 1 avoids dividing by zero
  // when the window reports no size.
  scaleX_ = float(pixelWidth_) / float(std::max(1, windowWidth));
  scaleY_ = float(pixelHeight_) / float(std::max(1, windowHeight));
  Screen::SetSize(pixelWidth_, pixelHeight_);
}

Vector2 SdlEvents::ToPixels(float x, float y) const {
  // Scales to pixels first, then flips y, since SDL measures from the top. With that 1600 x 1200
  // drawable, (100, 50) becomes (200, 1100) before FromWindow maps it to the game area.
  return Screen::area().FromWindow({x * scaleX_, float(pixelHeight_) - y * scaleY_});
}

// Empties the whole queue, so the frame that follows sees all input that has arrived up to this
// point.
void SdlEvents::Poll() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) Handle(event);
}

void SdlEvents::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: Application::Quit(); break;
    case SDL_APP_WILLENTERBACKGROUND: SetPaused(true); break;
    case SDL_APP_DIDENTERFOREGROUND: SetPaused(false); break;
    case SDL_WINDOWEVENT: OnWindow(event.window); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: OnKey(event.key); break;
    case SDL_TEXTINPUT: Input::AddText(event.text.text); break;
    case SDL_MOUSEMOTION:
      // Touches arrive as fingers; SDL's mouse copies of them would count twice.
      if (event.motion.which != SDL_TOUCH_MOUSEID)
        Input::SetMousePosition(ToPixels(float(event.motion.x), float(event.motion.y)));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: OnMouseButton(event.button); break;
    case SDL_MOUSEWHEEL: {
      // With flipped ("natural") scrolling SDL reports both wheel values negated; multiplying by
      // -1 restores them.
      const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
      if (event.wheel.which != SDL_TOUCH_MOUSEID)
        Input::AddScroll(Vector2(event.wheel.preciseX, event.wheel.preciseY) * flip);
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: OnFinger(event.tfinger); break;
    case SDL_SENSORUPDATE: OnSensor(event.sensor); break;
    case SDL_CONTROLLERDEVICEADDED: OnControllerAdded(event.cdevice.which); break;
    case SDL_CONTROLLERDEVICEREMOVED: OnControllerRemoved(event.cdevice.which); break;
    case SDL_CONTROLLERAXISMOTION: OnControllerAxis(event.caxis); break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: OnControllerButton(event.cbutton); break;
    default: break;
  }
}

void SdlEvents::OnWindow(const SDL_WindowEvent& event) {
  switch (event.event) {
    // SDL sends SIZE_CHANGED for resizes made by the program as well as by the user, so one case
    // covers both.
    case SDL_WINDOWEVENT_SIZE_CHANGED: UpdateScreenSize(); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: SetPaused(true); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: SetPaused(false); break;
    case SDL_WINDOWEVENT_CLOSE: Application::Quit(); break;
    default: break;
  }
}

void SdlEvents::OnKey(const SDL_KeyboardEvent& event) {
  const bool down = event.type == SDL_KEYDOWN;
  const SDL_Keycode key = event.keysym.sym;
  // The full-screen keys are taken here, and the press that toggles never reaches Input. Leaving
  // out repeats keeps a held key from switching back and forth.
  if (down && !event.repeat &&
      (key == SDLK_F11 || (key == SDLK_RETURN && (event.keysym.mod & KMOD_ALT)))) {
    window_.ToggleFullscreen();
    return;
  }
  Input::SetKey(ToKeyCode(key), down);
}

// A press on a letterbox bar is nobody's; a release anywhere ends the press it belongs to.
void SdlEvents::OnMouseButton(const SDL_MouseButtonEvent& event) {
  if (event.which == SDL_TOUCH_MOUSEID) return;
  const bool down = event.type == SDL_MOUSEBUTTONDOWN;
  const Vector2 at = ToPixels(float(event.x), float(event.y));
  if (down && !Screen::area().Contains(at)) return;
  // The position goes in before the button, so the press counts at the place where it happened
  // even if no motion event came first.
  Input::SetMousePosition(at);
  Input::SetMouseButton(ToButton(event.button), down);
}

// Only a touch screen's fingers are touches: a touchpad's are the pointer's business.
// A finger put down on a letterbox bar is never a touch.
void SdlEvents::OnFinger(const SDL_TouchFingerEvent& event) {
  if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  // Finger coordinates run from 0 to 1 across the window, so they are multiplied by the pixel size
  // directly and need no window scale. On 1600 x 1200, (0.25, 0.25) becomes (400, 900) with y
  // flipped.
  const Vector2 at = Screen::area().FromWindow({event.x * float(pixelWidth_), (1.0f - event.y) * float(pixelHeight_)});
  if (event.type == SDL_FINGERDOWN) {
    if (Screen::area().Contains(at)) Input::TouchDown(int64_t(event.fingerId), at);
  } else if (event.type == SDL_FINGERMOTION) {
    Input::TouchMove(int64_t(event.fingerId), at);
  } else {
    Input::TouchUp(int64_t(event.fingerId));
  }
}

void SdlEvents::OnSensor(const SDL_SensorEvent& event) {
  // Sensor events carry an instance id, not the index used to open the sensor, so that is what is
  // compared; readings of other sensors are dropped.
  if (accelerometer_ && event.which == SDL_SensorGetInstanceID(accelerometer_))
    Input::SetAcceleration(ToScreenG(event.data));
}

// The game plays with one controller: the first one plugged in, until it goes away.
void SdlEvents::OnControllerAdded(int deviceIndex) {
  if (controller_) return;
  // An added event carries a device index, unlike the other controller events, which carry an
  // instance id. If opening fails, controller_ stays null and the next controller added gets its
  // turn.
  controller_ = SDL_GameControllerOpen(deviceIndex);
  if (controller_) Input::SetGamepadConnected(true);
}

void SdlEvents::OnControllerRemoved(SDL_JoystickID instance) {
  if (!IsOurController(instance)) return;
  SDL_GameControllerClose(controller_);
  // The pointer must be cleared before the search, because OnControllerAdded returns at once while
  // a controller is held. The loop then tries the remaining devices until one opens, so a second
  // pad already plugged in takes over.
  controller_ = nullptr;
  Input::SetGamepadConnected(false);
  for (int i = 0; i < SDL_NumJoysticks() && !controller_; ++i)
    if (SDL_IsGameController(i)) OnControllerAdded(i);
}

// False whenever no controller is open, so callers need no null check of their own.
bool SdlEvents::IsOurController(SDL_JoystickID instance) const {
  return controller_ && SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller_)) == instance;
}

void SdlEvents::OnControllerAxis(const SDL_ControllerAxisEvent& event) {
  const int axis = ToGamepadAxis(event.axis);
  if (axis < 0 || !IsOurController(event.which)) return;
  Input::SetGamepadAxis(GamepadAxis(axis), ToAxisValue(GamepadAxis(axis), event.value));
}

void SdlEvents::OnControllerButton(const SDL_ControllerButtonEvent& event) {
  const int button = ToGamepadButton(event.button);
  if (button < 0 || !IsOurController(event.which)) return;
  Input::SetGamepadButton(GamepadButton(button), event.type == SDL_CONTROLLERBUTTONDOWN);
}

void SdlEvents::SetPaused(bool paused) {
  // Losing focus and going to the background can both report the same change; the comparison lets
  // the scenes hear of it once.
  if (paused == paused_) return;
  paused_ = paused;
  World::Get().ApplicationPause(paused);
}

}  // namespace engine
