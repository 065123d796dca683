#pragma once
#include <functional>
#include <string>

namespace engine {

// Plays the game in a window: SDL events in, real frame times, vsync and a frame cap
// at Application::targetFrameRate (60 when unset), the screen kept awake as the game
// asks.
class WindowRunner {
 public:
  struct Options {
    std::string title;
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    int frames = -1;  // -1: until the game quits
  };
  // Opens the window, calls `start` once its GL context draws (load the first scene
  // there), plays, and shuts the game down before the window closes. False, with the
  // reason logged, when no window could be opened or it can't draw.
  static bool Run(const Options& options, const std::function<void()>& start);
  // The same window, but `body` decides when frames happen: each call of the step it is
  // given shows one frame of 1/60 s of game time, paced to real time (scripted play).
  using Step = std::function<void()>;
  static bool RunSteps(const Options& options, const std::function<void()>& start,
                       const std::function<void(const Step& step)>& body);
};

}  // namespace engine
