/*
 * Plays a JSON list of steps against the running game, as a player or a test would. Load reads the
 * list, Run takes the steps in order and stops at the first that fails, and Step acts through
 * Input and ScriptHooks, then lets frames pass so the game can react. All game time goes through
 * Frames, which uses the function set for a window or else GameLoop::Frame. Durations in a script
 * are seconds, turned into frames at 60 per second.
 */
#include "engine/app/ScriptPlayer.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/app/GameLoop.h"
#include "engine/app/ScriptHooks.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileSystem.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kTapPatienceFrames = 5 * 60;
constexpr double kDefaultTimeout = 30;

// Rounds to the nearest frame but never below one: 0.5 s gives 30 frames, 0 s gives 1. Presses
// rely on that minimum to be seen at all.
int FramesFor(double seconds) { return std::max(1, int(std::lround(seconds * 60))); }

// A missing key and a value that isn't a string both read as "", so callers that need a name check
// for empty.
std::string Text(const nlohmann::json& step, const char* key) {
  auto it = step.find(key);
  return it != step.end() && it->is_string() ? it->get<std::string>() : std::string();
}

double Number(const nlohmann::json& step, const char* key, double fallback) {
  auto it = step.find(key);
  return it != step.end() && it->is_number() ? it->get<double>() : fallback;
}

// A hook nobody has filled reads as "", the same as having no interface or popup.
std::string Current(const std::function<std::string()>& query) { return query ? query() : std::string(); }

// Any active text on any canvas, tags included; a message box slid away still counts.
bool TextShown(const std::string& fragment) {
  for (ui::Text* text : FindObjectsOfType<ui::Text>())
    if (text->isActiveAndEnabled() && text->text().find(fragment) != std::string::npos) return true;
  return false;
}

}  // namespace

// May return early when the game quits, without telling the caller; Run notices before the next
// step.
void ScriptPlayer::Frames(int count) {
  for (int i = 0; i < count && !Application::quitRequested(); ++i) {
    if (frame_)
      frame_();
    else
      GameLoop::Frame(kFrame);
  }
}

bool ScriptPlayer::Load(const std::string& path, std::string& error) {
  path_ = path;
  auto text = FileSystem::ReadText(path, &error);
  if (!text) return false;
  // With exceptions off, malformed JSON yields a discarded value, which is not an array, so the
  // check below covers both broken syntax and a wrong top level.
  steps_ = nlohmann::json::parse(*text, nullptr, false);
  if (!steps_.is_array()) {
    error = path + ": a script is a JSON list of steps";
    return false;
  }
  return true;
}

// Always returns false, so a step can log its failure and return it in one statement. Steps are
// numbered from 1 in the log, from 0 in the code.
bool ScriptPlayer::Fail(size_t index, const std::string& what) {
  Log::Error("Script " + path_ + ", step " + std::to_string(index + 1) + ": " + what);
  return false;
}

int ScriptPlayer::Run() {
  for (size_t i = 0; i < steps_.size(); ++i) {
    // A quit fails the script only if steps remain. When the last step succeeds and the game quits
    // during its frames, the loop simply ends and the script passes.
    if (Application::quitRequested()) {
      Fail(i, "the game quit before the script ended");
      return kFailed;
    }
    if (!Step(steps_[i], i)) return kFailed;
  }
  Log::Info("Script " + path_ + " passed (" + std::to_string(steps_.size()) + " steps)");
  return 0;
}

// The first key matched in the order below decides the kind of step; a step with both "wait" and
// "tap" only waits. "hold", "timeout" and "to" merely qualify other keys.
bool ScriptPlayer::Step(const nlohmann::json& step, size_t index) {
  if (!step.is_object() || step.empty()) return Fail(index, "a step is an object such as {\"wait\": 1}");
  if (step.contains("wait")) {
    Frames(FramesFor(Number(step, "wait", 0)));
    return true;
  }
  if (step.contains("tap")) {
    const std::string name = Text(step, "tap");
    // Buttons may appear late, after a popup slides in for instance, so the tap is tried before
    // each of up to 300 frames. The frame after a successful tap lets the game act on it.
    for (int frame = 0; frame < kTapPatienceFrames; ++frame) {
      if (ScriptHooks::tap && ScriptHooks::tap(name)) {
        Frames(1);
        return true;
      }
      Frames(1);
    }
    return Fail(index, "no active, interactable button \"" + name + "\" appeared within 5 s");
  }
  if (step.contains("press")) {
    const std::string name = Text(step, "press");
    if (!ScriptHooks::press || !ScriptHooks::press(name, true)) return Fail(index, "no button \"" + name + "\"");
    // Without "hold" the button stays down for one frame. The frame after the release lets the
    // game see it before the next step begins.
    Frames(FramesFor(Number(step, "hold", kFrame)));
    ScriptHooks::press(name, false);
    Frames(1);
    return true;
  }
  if (step.contains("key")) {
    const std::string name = Text(step, "key");
    const KeyCode key = Input::KeyFromName(name);
    if (key < 0) return Fail(index, "unknown key \"" + name + "\"");
    // Press and release need separate frames, because key edges are cleared at the end of each
    // one; setting both within a frame would leave nothing held when the game looks.
    Input::SetKey(key, true);
    Frames(FramesFor(Number(step, "hold", kFrame)));
    Input::SetKey(key, false);
    Frames(1);
    return true;
  }
  if (step.contains("type")) {
    // The whole text arrives in a single frame, and that frame must run before the next step
    // because typed text is cleared at its end.
    Input::AddText(Text(step, "type"));
    Frames(1);
    return true;
  }
  if (step.contains("drag")) {
    const std::string name = Text(step, "drag");
    if (!step.contains("to") || !step["to"].is_number()) return Fail(index, "a drag needs a number \"to\"");
    if (!ScriptHooks::drag || !ScriptHooks::drag(name, step["to"].get<float>()))
      return Fail(index, "no slider \"" + name + "\"");
    Frames(1);
    return true;
  }
  if (step.contains("expect_interface") || step.contains("expect_popup")) {
    // Checks once, without waiting or playing a frame. An expected "" passes when there is no
    // interface or popup. If a step has both keys, only the interface is checked.
    const bool wantsInterface = step.contains("expect_interface");
    const std::string want = Text(step, wantsInterface ? "expect_interface" : "expect_popup");
    const auto& query = wantsInterface ? ScriptHooks::currentInterface : ScriptHooks::currentPopup;
    const std::string current = Current(query);
    if (current != want)
      return Fail(index, std::string(wantsInterface ? "interface" : "popup") + " \"" + want + "\" expected, but " +
                             (current.empty() ? "there is none" : "\"" + current + "\" is current"));
    return true;
  }
  if (step.contains("wait_until_popup")) return WaitUntil(step, index, "wait_until_popup");
  if (step.contains("wait_until_text")) return WaitUntil(step, index, "wait_until_text");
  if (step.contains("pilot")) return Pilot(step, index);
  if (step.contains("screenshot")) {
    const std::string path = Text(step, "screenshot");
    if (path.empty() || !ScriptHooks::screenshot || !ScriptHooks::screenshot(path))
      return Fail(index, "couldn't take the screenshot \"" + path + "\"");
    return true;
  }
  return Fail(index, "unknown step " + step.dump());
}

// Plays frame after frame until the condition holds, checking before each one, so a
// condition already true costs no time. What a screen waits for may come from outside
// the game (a server's answer), so the timeout also runs in wall time: a headless run
// plays far faster than real time.
bool ScriptPlayer::WaitUntil(const nlohmann::json& step, size_t index, const char* key) {
  const std::string want = Text(step, key);
  // An empty text would be found in any active text, and an empty popup name would match having no
  // popup, so neither can be waited for.
  if (want.empty()) return Fail(index, std::string("\"") + key + "\" needs a name or text");
  int frames = 0;
  if (!TimeoutFrames(step, index, frames)) return false;
  const bool popup = std::string(key) == "wait_until_popup";
  const auto holds = [&] { return popup ? Current(ScriptHooks::currentPopup) == want : TextShown(want); };
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(frames / 60.0);
  for (int frame = 0; !Application::quitRequested(); ++frame) {
    if (holds()) return true;
    // Gives up only when both limits are spent. With a timeout of 2, a fast headless run goes on
    // past 120 frames until 2 s of real time have gone by, and a slow one still gets its 120
    // frames. A quit also ends the loop and counts as a failure.
    if (frame >= frames && std::chrono::steady_clock::now() >= deadline) break;
    Frames(1);
  }
  const std::string current = Current(ScriptHooks::currentPopup);
  return Fail(index, (popup ? "popup \"" + want + "\"" : "text \"" + want + "\"") + " did not show within " +
                         std::to_string(int(std::ceil(frames / 60.0))) + " s (current popup: " +
                         (current.empty() ? "none" : "\"" + current + "\"") + ")");
}


// A missing or non-numeric "timeout" means the 30 s default, 1800 frames; zero and negative
// numbers are refused. frames is set only on success.
bool ScriptPlayer::TimeoutFrames(const nlohmann::json& step, size_t index, int& frames) {
  const double timeout = Number(step, "timeout", kDefaultTimeout);
  if (!(timeout > 0)) return Fail(index, "a \"timeout\" is a number of seconds above 0");
  frames = FramesFor(timeout);
  return true;
}

// The pilot steers before each frame, as a player's fingers would between two frames.
bool ScriptPlayer::Pilot(const nlohmann::json& step, size_t index) {
  const std::string target = Text(step, "pilot");
  if (target.empty()) return Fail(index, "\"pilot\" needs a target such as \"berth\"");
  int frames = 0;
  if (!TimeoutFrames(step, index, frames)) return false;
  if (!ScriptHooks::pilot) return Fail(index, "there is no pilot to steer");
  // One more steering call than frames played: a timeout of 1 gives 61 calls around 60 frames, so
  // arriving in the last frame still counts.
  for (int frame = 0; frame <= frames && !Application::quitRequested(); ++frame) {
    std::string error;
    if (ScriptHooks::pilot(target, error)) return true;
    // A message means steering is impossible, so the step fails at once; false without a message
    // only means the target isn't reached yet.
    if (!error.empty()) return Fail(index, "the pilot can't steer for \"" + target + "\": " + error);
    if (frame < frames) Frames(1);
  }
  return Fail(index, "the pilot did not reach \"" + target + "\" within " +
                         std::to_string(int(std::ceil(frames / 60.0))) + " s");
}

}  // namespace engine
