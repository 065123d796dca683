#pragma once
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

namespace engine {

// Plays a recorded session: a JSON list of steps, run against the real game loop at
// 60 frames per second of game time.
//   {"wait": 2.5}                      advance 2.5 s
//   {"tap": "AboutButton"}             click a button; fails if none appears within 5 s
//   {"press": "TurnLeft", "hold": 2}   hold a button down
//   {"key": "W", "hold": 3}            press or hold a key
//   {"drag": "MainEngine", "to": 0.8}  move a slider
//   {"expect_interface": "TitleScreenInterface"}, {"expect_popup": "AboutPopup"}
//   {"wait_until_popup": "RefuelPopup", "timeout": 30}   play on until that popup opens
//   {"wait_until_text": "OUT OF FUEL", "timeout": 60}     play on until a shown text holds it
//   {"pilot": "berth", "timeout": 120}     let the scripted pilot steer until it is there
//   {"screenshot": "out/about.png"}
class ScriptPlayer {
 public:
  static constexpr int kFailed = 3;

  // Reads the script; false with a message for a file that isn't a list of steps.
  bool Load(const std::string& path, std::string& error);
  // Runs every step; returns 0, or kFailed after logging what failed.
  int Run();
  // How one frame of 1/60 s is played; headless by default, a window can show it.
  void SetFrameFunction(std::function<void()> frame) { frame_ = std::move(frame); }

 private:
  bool Step(const nlohmann::json& step, size_t index);
  bool Fail(size_t index, const std::string& what);
  bool WaitUntil(const nlohmann::json& step, size_t index, const char* key);
  bool Pilot(const nlohmann::json& step, size_t index);
  // The step's "timeout" in frames; false (after logging) when it is not a positive number.
  bool TimeoutFrames(const nlohmann::json& step, size_t index, int& frames);
  void Frames(int count);

  std::function<void()> frame_;
  nlohmann::json steps_;
  std::string path_;
};

}  // namespace engine
