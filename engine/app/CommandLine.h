#pragma once
#include <functional>
#include <optional>
#include <string>

namespace engine {

// marenostrum [--headless] [--frames N] [--data-dir DIR] [--assets DIR] [--script FILE]
//             [--screenshot PNG] [--at-frame N] [--windowed WxH] [--size WxH] [--seed N]
//             [--scene NAME] [--view-port NAME] [--hour H] [--weather clear|light|medium|heavy]
struct CommandLine {
  bool headless = false;
  int frames = -1;  // -1: until the game quits
  std::string dataDir;
  std::string assetsDir;
  std::string script;
  std::string screenshot;
  int screenshotFrame = -1;
  int width = 1920;
  int height = 1080;
  bool windowed = false;
  long long seed = -1;
  std::string scene;  // starts in this scene instead of the game's first one
  std::string viewPort;  // renders a look around this place instead of playing
  float hour = -1;       // 0..24: the voyage or picture starts at this hour of day; -1 as saved
  std::string weather;   // clear, light, medium or heavy rain; empty as it comes

  // The game's look-around, run headless with a GL context; returns the exit code.
  static inline std::function<int(const CommandLine&)> viewPortRunner;
  // The options of the last successful Parse: the ones the game was started with.
  static inline const CommandLine* started = nullptr;

  // nullopt with a message in error for bad options; --help gives nullopt and an empty error.
  static std::optional<CommandLine> Parse(int argc, const char* const* argv, std::string* error);
  static const char* Usage();
};

}  // namespace engine
