/*
 * Collects raw input events into one shared State and answers the game's queries from it. Each
 * frame BeginFrame must come first, then the Set, Add and Touch calls that feed events, then the
 * reads; clearing after feeding would lose that frame's presses. Held states last until the
 * matching release, while presses, releases, scroll and text last one frame. Touches live in two
 * parallel lists, one that the game sees and one for bookkeeping, and both must change together.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>

#include "engine/core/Time.h"

namespace engine {
namespace {

// A second touch counts as another tap of the same gesture when it starts this soon
// after the last release, this close to it.
constexpr double kMultiTapSeconds = 0.3;
constexpr float kMultiTapPixels = 60;
constexpr int kMouseButtons = 3;
// Worn sticks rest a little off centre; below this they read 0.
constexpr float kStickDeadZone = 0.15f;
constexpr size_t kAxes = size_t(GamepadAxis::Count);
constexpr size_t kPadButtons = size_t(GamepadButton::Count);

// A key's code is its index in this list, so inserting or reordering names changes codes: A to Z
// are 0 to 25, the digits 26 to 35, UpArrow is 36 and F1 is 52.
std::vector<std::string> MakeKeyNames() {
  std::vector<std::string> names;
  for (char c = 'A'; c <= 'Z'; ++c) names.emplace_back(1, c);
  for (char c = '0'; c <= '9'; ++c) names.emplace_back(1, c);
  for (const char* name : {"UpArrow", "DownArrow", "LeftArrow", "RightArrow", "Escape", "Return", "Space",
                           "Backspace", "Tab", "Delete", "LeftShift", "RightShift", "LeftControl",
                           "RightControl", "LeftAlt", "RightAlt"})
    names.emplace_back(name);
  for (int i = 1; i <= 12; ++i) names.push_back("F" + std::to_string(i));
  return names;
}

const std::vector<std::string>& KeyNames() {
  static const std::vector<std::string> names = MakeKeyNames();
  return names;
}

const std::unordered_map<std::string, KeyCode>& KeyCodes() {
  static const std::unordered_map<std::string, KeyCode> codes = [] {
    std::unordered_map<std::string, KeyCode> map;
    const auto& names = KeyNames();
    for (size_t i = 0; i < names.size(); ++i) map.emplace(names[i], KeyCode(i));
    // A second name for each digit: "0" and "Alpha0" both give 26.
    for (char c = '0'; c <= '9'; ++c) map.emplace(std::string("Alpha") + c, map.at(std::string(1, c)));
    return map;
  }();
  return codes;
}

std::vector<bool> NoKeys() { return std::vector<bool>(KeyNames().size(), false); }

// What the engine keeps about a finger beyond what the game sees in Touch.
struct Finger {
  int64_t sourceId;
  bool lifted = false;        // released: no longer fed, whatever its source id
  bool endNextFrame = false;  // lifted in the frame it went down: Began now, Ended next frame
};

struct LastTap {
  Vector2 position{0, 0};
  // Far enough in the past that the first touch can't continue an earlier tap.
  double releasedAt = -1e9;
  int count = 0;
};

struct State {
  // Sized from KeyNames, so a code that passes ValidKey is a valid index into each of them.
  std::vector<bool> held = NoKeys(), pressed = NoKeys(), released = NoKeys();
  Vector2 mouse{0, 0};
  std::array<bool, kMouseButtons> button{}, buttonDown{}, buttonUp{};
  Vector2 scroll{0, 0};
  std::vector<Touch> touches;
  std::vector<Finger> fingers;  // parallel to touches
  LastTap lastTap;
  Vector3 acceleration{0, 0, -1};  // lying flat, face up
  std::string text;
  bool padConnected = false;
  std::array<float, kAxes> axis{};
  std::array<bool, kPadButtons> padHeld{}, padPressed{};
};

State& S() {
  static State state;
  return state;
}

bool ValidKey(KeyCode key) { return key >= 0 && size_t(key) < KeyNames().size(); }
bool ValidButton(int button) { return button >= 0 && button < kMouseButtons; }
bool ValidAxis(GamepadAxis axis) { return size_t(axis) < kAxes; }
bool ValidPadButton(GamepadButton button) { return size_t(button) < kPadButtons; }
bool IsTrigger(GamepadAxis axis) { return axis == GamepadAxis::LeftTrigger || axis == GamepadAxis::RightTrigger; }

// Rescales so the stick still reaches full travel just past the dead zone.
float WithoutDeadZone(float value) {
  const float magnitude = std::abs(value);
  // Cutting off without rescaling would make the stick jump from 0 to 0.15. Here 0.575 becomes
  // 0.425 / 0.85 = 0.5 and 1 stays 1; copysign restores the direction.
  if (magnitude <= kStickDeadZone) return 0;
  return std::copysign((magnitude - kStickDeadZone) / (1 - kStickDeadZone), value);
}

// Lifted fingers are skipped, so a source id that comes back while its old touch is still listed
// begins a new touch.
int FindFinger(int64_t sourceId) {
  const auto& fingers = S().fingers;
  for (size_t i = 0; i < fingers.size(); ++i)
    if (!fingers[i].lifted && fingers[i].sourceId == sourceId) return int(i);
  return -1;
}

// Ids are reused: with 0 and 2 in the list the next is 1. An ended touch keeps its id until
// BeginFrame removes it.
int LowestFreeFingerId() {
  const auto& touches = S().touches;
  for (int id = 0;; ++id)
    if (std::none_of(touches.begin(), touches.end(), [id](const Touch& t) { return t.fingerId == id; }))
      return id;
}

// Time runs from the last release to this touch, and distance from where that touch ended. A third
// tap in time and in place gives 3; otherwise the count restarts at 1.
int TapCountAt(Vector2 position, double now) {
  const LastTap& last = S().lastTap;
  const bool continues =
      now - last.releasedAt <= kMultiTapSeconds && glm::distance(position, last.position) <= kMultiTapPixels;
  return continues ? last.count + 1 : 1;
}

void EndTouch(size_t index) {
  State& s = S();
  Touch& touch = s.touches[index];
  touch.phase = TouchPhase::Ended;
  // Unscaled time keeps the tap window the same in slow motion or while the game is paused.
  s.lastTap = {touch.position, Time::unscaledTime(), touch.tapCount};
}

}  // namespace

// Unknown names give -1, which ValidKey rejects, so such a key simply reads as not pressed.
KeyCode Input::KeyFromName(const std::string& name) {
  const auto& codes = KeyCodes();
  auto it = codes.find(name);
  return it == codes.end() ? -1 : it->second;
}

bool Input::GetKey(KeyCode key) { return ValidKey(key) && S().held[size_t(key)]; }
bool Input::GetKeyDown(KeyCode key) { return ValidKey(key) && S().pressed[size_t(key)]; }
bool Input::GetKeyUp(KeyCode key) { return ValidKey(key) && S().released[size_t(key)]; }

Vector2 Input::mousePosition() { return S().mouse; }
bool Input::GetMouseButton(int button) { return ValidButton(button) && S().button[size_t(button)]; }
bool Input::GetMouseButtonDown(int button) { return ValidButton(button) && S().buttonDown[size_t(button)]; }
bool Input::GetMouseButtonUp(int button) { return ValidButton(button) && S().buttonUp[size_t(button)]; }
Vector2 Input::mouseScrollDelta() { return S().scroll; }

int Input::touchCount() { return int(S().touches.size()); }

const Touch& Input::GetTouch(int index) {
  // Static so that the returned reference stays valid for an index out of range.
  static const Touch none{};
  const auto& touches = S().touches;
  return index >= 0 && size_t(index) < touches.size() ? touches[size_t(index)] : none;
}

const std::vector<Touch>& Input::touches() { return S().touches; }
Vector3 Input::acceleration() { return S().acceleration; }
const std::string& Input::inputString() { return S().text; }

bool Input::gamepadConnected() { return S().padConnected; }

float Input::GetGamepadAxis(GamepadAxis axis) {
  if (!ValidAxis(axis)) return 0;
  const float raw = S().axis[size_t(axis)];
  // The dead zone is applied on reading, so State keeps the raw value. Triggers have none and
  // report the lightest pull.
  return IsTrigger(axis) ? raw : WithoutDeadZone(raw);
}

bool Input::GetGamepadButton(GamepadButton button) {
  return ValidPadButton(button) && S().padHeld[size_t(button)];
}

bool Input::GetGamepadButtonDown(GamepadButton button) {
  return ValidPadButton(button) && S().padPressed[size_t(button)];
}

void Input::BeginFrame() {
  State& s = S();
  s.pressed.assign(s.pressed.size(), false);
  s.released.assign(s.released.size(), false);
  s.buttonDown = {};
  s.buttonUp = {};
  s.scroll = {0, 0};
  s.text.clear();
  s.padPressed = {};
  // Runs backwards so that erasing doesn't shift entries still to be visited, and erases the same
  // index from both lists.
  for (size_t i = s.touches.size(); i-- > 0;) {
    if (s.touches[i].phase == TouchPhase::Ended || s.touches[i].phase == TouchPhase::Canceled) {
      s.touches.erase(s.touches.begin() + std::ptrdiff_t(i));
      s.fingers.erase(s.fingers.begin() + std::ptrdiff_t(i));
    }
  }
  // Must follow the removal above: a touch ended here would otherwise be erased before the game
  // could see it.
  for (size_t i = 0; i < s.touches.size(); ++i) {
    s.touches[i].deltaPosition = {0, 0};
    if (s.fingers[i].endNextFrame)
      EndTouch(i);
    else
      s.touches[i].phase = TouchPhase::Stationary;
  }
}

// Down and up within one frame set both pressed and released while held ends false, so a quick tap
// isn't lost.
void Input::SetKey(KeyCode key, bool down) {
  if (!ValidKey(key)) return;
  State& s = S();
  const size_t k = size_t(key);
  if (down == s.held[k]) return;  // key repeat
  s.held[k] = down;
  (down ? s.pressed : s.released)[k] = true;
}

void Input::SetMousePosition(Vector2 position) { S().mouse = position; }

void Input::SetMouseButton(int button, bool down) {
  if (!ValidButton(button)) return;
  State& s = S();
  const size_t b = size_t(button);
  if (down == s.button[b]) return;
  s.button[b] = down;
  (down ? s.buttonDown : s.buttonUp)[b] = true;
}

void Input::AddScroll(Vector2 delta) { S().scroll += delta; }

void Input::TouchDown(int64_t sourceId, Vector2 position) {
  if (FindFinger(sourceId) >= 0) {  // a lost release: carry on with the same finger
    TouchMove(sourceId, position);
    return;
  }
  State& s = S();
  Touch touch;
  touch.fingerId = LowestFreeFingerId();
  touch.position = position;
  // Decided when the finger lands, so the game can tell a double tap without waiting for the
  // release.
  touch.tapCount = TapCountAt(position, Time::unscaledTime());
  s.touches.push_back(touch);
  s.fingers.push_back({sourceId});
}

void Input::TouchMove(int64_t sourceId, Vector2 position) {
  const int i = FindFinger(sourceId);
  if (i < 0) return;
  Touch& touch = S().touches[size_t(i)];
  // Adds up over the frame: moves from 10 to 14 and then to 20 give a delta of 10.
  touch.deltaPosition += position - touch.position;
  touch.position = position;
  // A touch that is still Began stays so, or the game would miss its first frame.
  if (touch.phase == TouchPhase::Stationary) touch.phase = TouchPhase::Moved;
}

void Input::TouchUp(int64_t sourceId) {
  const int i = FindFinger(sourceId);
  if (i < 0) return;
  State& s = S();
  Finger& finger = s.fingers[size_t(i)];
  finger.lifted = true;
  // One touch can't show two phases in a frame, so a tap that is already over reads Began now and
  // Ended after the next BeginFrame.
  if (s.touches[size_t(i)].phase == TouchPhase::Began)
    finger.endNextFrame = true;
  else
    EndTouch(size_t(i));
}

void Input::SetAcceleration(Vector3 g) { S().acceleration = g; }
void Input::AddText(const std::string& utf8) { S().text += utf8; }

void Input::SetGamepadConnected(bool connected) {
  State& s = S();
  s.padConnected = connected;
  if (connected) return;
  // No releases will arrive from a pad that is gone, so without this a held button or pushed stick
  // would stay on.
  s.axis = {};
  s.padHeld = {};
}

void Input::SetGamepadAxis(GamepadAxis axis, float value) {
  // A value that isn't finite leaves the last one in place; clamp would let NaN through.
  if (!ValidAxis(axis) || !std::isfinite(value)) return;
  S().axis[size_t(axis)] = std::clamp(value, IsTrigger(axis) ? 0.0f : -1.0f, 1.0f);
}

void Input::SetGamepadButton(GamepadButton button, bool down) {
  if (!ValidPadButton(button)) return;
  State& s = S();
  const size_t b = size_t(button);
  // Only a change from up to down counts, so repeated down events don't press again.
  if (down && !s.padHeld[b]) s.padPressed[b] = true;
  s.padHeld[b] = down;
}
// Also drops the touches and the tap history, so the next touch counts as a first tap.
void Input::Reset() { S() = State{}; }

}  // namespace engine
