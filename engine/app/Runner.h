#pragma once
#include <string>

namespace engine {

struct CommandLine;

// Starts the game: parses the command line, sets up the data and asset folders,
// loads the first scene and runs the loop until the game quits or the requested
// frame count is reached. Returns the process exit code.
//   marenostrum                 a 1280x720 window (--windowed WxH for another size), real frame times
//   marenostrum --headless      fixed 1/60 s frames, no window, no GPU
//   --screenshot PNG [--at-frame N]   headless, drawn offscreen at --size, frame N saved
//   --script FILE               headless, plays the recorded steps (exit code 3 if one fails)
class Runner {
 public:
  static int Run(int argc, const char* const* argv, const std::string& firstScene);
  // Runs `frames` frames of simulated 1/60 s each.
  static void RunHeadlessFrames(int frames);

 private:
  static int RunHeadless(const CommandLine& options, const std::string& firstScene);
  static int RunScript(const CommandLine& options, const std::string& firstScene);
  static int RunWindow(const CommandLine& options, const std::string& firstScene);
};

}  // namespace engine
