#pragma once
#include <string>

namespace engine {

// Starts the game: parses the command line, sets up the data and asset folders,
// loads the first scene and runs the loop until the game quits or the requested
// frame count is reached. Returns the process exit code.
class Runner {
 public:
  static int Run(int argc, const char* const* argv, const std::string& firstScene);
  // Runs `frames` frames of simulated 1/60 s each.
  static void RunHeadlessFrames(int frames);
};

}  // namespace engine
