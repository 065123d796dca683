#pragma once
#include <functional>
#include <optional>
#include <string>

namespace engine {

// marenostrum [--headless] [--frames N] [--data-dir DIR] [--assets DIR] [--script FILE]
//             [--screenshot PNG] [--at-frame N] [--windowed WxH] [--size WxH] [--seed N]
//             [--scene NAME] [--view-port NAME]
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

  // The game's look-around, run headless with a GL context; returns the exit code.
  static inline std::function<int(const CommandLine&)> viewPortRunner;

  // nullopt with a message in error for bad options; --help gives nullopt and an empty error.
  static std::optional<CommandLine> Parse(int argc, const char* const* argv, std::string* error);
  static const char* Usage();
};

}  // namespace engine
