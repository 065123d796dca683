#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/input/Gamepad.h"
#include "engine/math/Vector.h"

namespace engine {

// Keys the game reads, by a small name table ("A", "W", "LeftArrow", "Escape", "LeftShift",
// "LeftControl", "Space", "Return", "Backspace", "F11", ...).
using KeyCode = int;

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;  // small ids, reused after release, as on phones
  Vector2 position;  // pixels, origin bottom-left (as the game's screen maths expects)
  Vector2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
  int tapCount = 1;
};

// The input state of the current frame. The window runner (or a test, or the script
// player) feeds events in; everything else reads.
class Input {
 public:
  static KeyCode KeyFromName(const std::string& name);  // -1 when unknown
  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  static bool GetKey(const std::string& name) { return GetKey(KeyFromName(name)); }
  static bool GetKeyDown(const std::string& name) { return GetKeyDown(KeyFromName(name)); }

  // Mouse: position in pixels, origin bottom-left; button 0 left, 1 right, 2 middle.
  static Vector2 mousePosition();
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static Vector2 mouseScrollDelta();

  static int touchCount();
  static const Touch& GetTouch(int index);
  static const std::vector<Touch>& touches();

  // Device acceleration in g (x to the right, y up the screen, z out of it).
  static Vector3 acceleration();
  // Text typed this frame (UTF-8), for input fields.
  static const std::string& inputString();

  // The first connected game controller. Sticks read -1..1 with y up and a small dead
  // zone around the centre; triggers read 0..1. Without a controller everything is 0.
  static bool gamepadConnected();
  static float GetGamepadAxis(GamepadAxis axis);
  static bool GetGamepadButton(GamepadButton button);
  static bool GetGamepadButtonDown(GamepadButton button);

  // ---- feeding (window runner, scripts, tests) ----
  // Once per frame, before that frame's events are fed: clears the key, button, scroll
  // and text of the last frame and retires the touches that ended in it.
  static void BeginFrame();
  static void SetKey(KeyCode key, bool down);
  static void SetMousePosition(Vector2 position);
  static void SetMouseButton(int button, bool down);
  static void AddScroll(Vector2 delta);
  // Touches by the platform's finger id (any value); the game sees small ids instead
  // (Touch::fingerId). Position in pixels, origin bottom-left. A finger lifted in the
  // frame it went down still shows as Began that frame and Ended the next.
  static void TouchDown(int64_t sourceId, Vector2 position);
  static void TouchMove(int64_t sourceId, Vector2 position);
  static void TouchUp(int64_t sourceId);
  static void SetAcceleration(Vector3 g);
  static void AddText(const std::string& utf8);
  // Disconnecting releases every button and centres every axis.
  static void SetGamepadConnected(bool connected);
  // Raw values: sticks -1..1 (y up), triggers 0..1.
  static void SetGamepadAxis(GamepadAxis axis, float value);
  static void SetGamepadButton(GamepadButton button, bool down);
  static void Reset();
};

}  // namespace engine
