#pragma once
#include <SDL.h>

#include "engine/app/GLWindow.h"
#include "engine/math/Vector.h"

namespace engine {

// Hands the window's SDL events to the engine: keys, mouse, fingers, text, the
// accelerometer and the first game controller to Input; size changes to Screen; focus to the scenes' pause hooks;
// closing to Application::Quit. F11 and Alt+Enter switch full screen. Pointer positions are the game area's
// pixels; presses on a letterboxed window's bars are left out.
class SdlEvents {
 public:
  explicit SdlEvents(GLWindow& window);
  ~SdlEvents();
  SdlEvents(const SdlEvents&) = delete;
  SdlEvents& operator=(const SdlEvents&) = delete;

  void Poll();
  // Reads the window's pixel size into Screen.
  void UpdateScreenSize();

 private:
  void Handle(const SDL_Event& event);
  void OnWindow(const SDL_WindowEvent& event);
  void OnKey(const SDL_KeyboardEvent& event);
  void OnMouseButton(const SDL_MouseButtonEvent& event);
  void OnFinger(const SDL_TouchFingerEvent& event);
  void OnSensor(const SDL_SensorEvent& event);
  void OnControllerAdded(int deviceIndex);
  void OnControllerRemoved(SDL_JoystickID instance);
  void OnControllerAxis(const SDL_ControllerAxisEvent& event);
  void OnControllerButton(const SDL_ControllerButtonEvent& event);
  bool IsOurController(SDL_JoystickID instance) const;
  void SetPaused(bool paused);
  // Window coordinates (origin top-left) to the game area's pixels with the origin
  // bottom-left (outside the area on a bar).
  Vector2 ToPixels(float x, float y) const;

  GLWindow& window_;
  SDL_Sensor* accelerometer_ = nullptr;
  SDL_GameController* controller_ = nullptr;
  bool paused_ = false;
  int pixelWidth_ = 1, pixelHeight_ = 1;
  float scaleX_ = 1, scaleY_ = 1;  // pixels per window unit
};

}  // namespace engine
