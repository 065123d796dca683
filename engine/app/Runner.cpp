/*
 * Starts the game and plays it in one of four ways: a look-around, a script, a window or plain
 * headless frames. Run parses the options, applies folders and seed, checks for startup problems,
 * registers rendering as a stage of the game loop and hands over to one function per way, whose
 * result becomes the exit code. Runs without a window simulate fixed 1/60 s frames, get their GL
 * context from a hidden window opened through the provider given to Renderer, and end in
 * FinishHeadless.
 */
#include "engine/app/Runner.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "engine/app/CommandLine.h"
#include "engine/app/GLWindow.h"
#include "engine/app/GameLoop.h"
#include "engine/app/ScriptHooks.h"
#include "engine/app/ScriptPlayer.h"
#include "engine/app/WindowRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "engine/resources/ResourcePath.h"

namespace engine {
namespace {

constexpr float kHeadlessFrame = 1.0f / 60.0f;
// A headless run without a frame count plays ten minutes; one that only takes a
// screenshot, one second.
constexpr int kDefaultHeadlessFrames = 60 * 60 * 10;
constexpr int kDefaultScreenshotFrames = 60;
constexpr const char* kTitle = "Mare Nostrum";

// Empty until OpenOffscreenContext fills it, and emptied again by FinishHeadless while the process
// is still running.
std::unique_ptr<GLWindow>& OffscreenWindow() {
  static std::unique_ptr<GLWindow> window;
  return window;
}

// Headless runs need a GPU only once a picture is asked for.
bool OpenOffscreenContext() {
  // The hidden window takes its size from Screen, so Run calls Screen::SetSize before it starts
  // any of the modes.
  const ScreenArea& area = Screen::area();
  OffscreenWindow() = GLWindow::Open(
      {.title = kTitle, .width = area.windowWidth, .height = area.windowHeight, .offscreen = true});
  return bool(OffscreenWindow());
}

// A data folder the game cannot save into, or a first scene that isn't there, would
// only show in the log while the game carried on: say so at once instead.
std::string StartupProblem(const CommandLine& options) {
  // Really writing a file is the test; the probe is removed afterwards so that it doesn't stay
  // among the saves.
  if (!options.dataDir.empty()) {
    const std::string probe = options.dataDir + "/.write-test";
    std::string error;
    if (!FileSystem::WriteAtomic(probe, std::string(), &error))
      return "the data folder " + options.dataDir + " cannot be written: " + error;
    FileSystem::Remove(probe);
  }
  if (!options.scene.empty() && !ResourcePath::Find("Scenes/" + options.scene))
    return "there is no scene named " + options.scene;
  return {};
}

// The provider is in place before the first scene loads, so a context can be had from then on.
void StartHeadless(const std::string& firstScene) {
  Application::SetHeadless(true);
  Renderer::SetContextProvider(OpenOffscreenContext);
  SceneManager::LoadSceneNow(firstScene);
}

// The GL objects go before the context they live in.
void FinishHeadless() {
  GameLoop::Shutdown();
  Renderer::Shutdown();
  OffscreenWindow().reset();
}

// Without a screenshot this is --frames or the ten-minute default, and 0 is allowed. With one, the
// run is stretched to reach the pictured frame: --at-frame 100 alone gives max(60, 101, 1) = 101
// frames, since frames count from 0. The floor of 1 covers --frames 0, which would otherwise leave
// no frame to picture.
int FrameCount(const CommandLine& options) {
  if (options.screenshot.empty()) return options.frames >= 0 ? options.frames : kDefaultHeadlessFrames;
  const int wanted = options.frames >= 0 ? options.frames : kDefaultScreenshotFrames;
  return std::max({wanted, options.screenshotFrame + 1, 1});
}

// Loads no scene itself: the runner receives the options and works with the headless context
// provider. Exit code 2 is the one Run also uses for bad options.
int RunViewPort(const CommandLine& options) {
  if (!CommandLine::viewPortRunner) {
    Log::Error("--view-port is not available in this build");
    return 2;
  }
  Application::SetHeadless(true);
  Renderer::SetContextProvider(OpenOffscreenContext);
  const int result = CommandLine::viewPortRunner(options);
  FinishHeadless();
  return result;
}

}  // namespace

// Stops early once the game asks to quit, so fewer than `frames` frames may have run on return.
void Runner::RunHeadlessFrames(int frames) {
  for (int i = 0; i < frames && !Application::quitRequested(); ++i) GameLoop::Frame(kHeadlessFrame);
}

// The script is loaded before any scene or window, so an unreadable file ends the run at once. The
// script decides how long the run lasts; --frames plays no part.
int Runner::RunScript(const CommandLine& options, const std::string& firstScene) {
  ScriptPlayer player;
  std::string error;
  if (!player.Load(options.script, error)) {
    Log::Error(error);
    return ScriptPlayer::kFailed;
  }
  // The screenshot is taken only after every step has passed, and failing to write it fails the
  // script. This has to run before FinishHeadless, which closes the GL context.
  auto play = [&player, &options] {
    int result = player.Run();
    if (result == 0 && !options.screenshot.empty() && !Screenshot::CaptureNow(options.screenshot))
      result = ScriptPlayer::kFailed;
    return result;
  };
  if (options.windowed) {
    // The same steps, watched in a window.
    int result = ScriptPlayer::kFailed;
    const WindowRunner::Options window{kTitle, options.width, options.height, false, -1};
    const bool opened = WindowRunner::RunSteps(window, [&firstScene] { SceneManager::LoadSceneNow(firstScene); },
                                               [&](const WindowRunner::Step& step) {
                                                 // From here on the player's frames go through the
                                                 // window's step function instead of calling
                                                 // GameLoop::Frame directly.
                                                 player.SetFrameFunction(step);
                                                 result = play();
                                               });
    // If no window opened, play never ran and result still holds kFailed.
    if (!opened) Log::Error("Couldn't open a window for the script");
    return result;
  }
  StartHeadless(firstScene);
  const int result = play();
  FinishHeadless();
  return result;
}

int Runner::RunHeadless(const CommandLine& options, const std::string& firstScene) {
  StartHeadless(firstScene);
  const int frames = FrameCount(options);
  // Frames count from 0; the picture is of the last one unless --at-frame says otherwise.
  const int shotFrame = options.screenshotFrame >= 0 ? options.screenshotFrame : frames - 1;
  // The capture callback holds a reference to this flag, so it is declared outside the loop and
  // outlives FinishHeadless.
  bool shotWritten = false;
  for (int i = 0; i < frames && !Application::quitRequested(); ++i) {
    if (!options.screenshot.empty() && i == shotFrame)
      Screenshot::Capture(options.screenshot, [&shotWritten](bool written) { shotWritten = written; });
    GameLoop::Frame(kHeadlessFrame);
  }
  FinishHeadless();
  // This also catches a game that quit before reaching shotFrame: the capture was never requested,
  // so the flag is still false.
  if (!options.screenshot.empty() && !shotWritten) {
    Log::Error("No screenshot written to " + options.screenshot);
    return 1;
  }
  return 0;
}

int Runner::RunWindow(const CommandLine& options, const std::string& firstScene) {
  // A resizable window, 1280x720 unless --windowed names a size; F11 goes full screen.
  const int width = options.windowed ? options.width : 1280;
  const int height = options.windowed ? options.height : 720;
  const WindowRunner::Options window{kTitle, width, height, false, options.frames};
  if (!WindowRunner::Run(window, [&firstScene] { SceneManager::LoadSceneNow(firstScene); })) {
    Log::Error("Couldn't open the game's window; --headless runs without one");
    return 1;
  }
  return 0;
}

int Runner::Run(int argc, const char* const* argv, const std::string& defaultScene) {
  std::string error;
  // An empty error means --help: the usage text goes to stdout with exit code 0. For a bad option
  // both message and usage go to stderr, with exit code 2.
  auto options = CommandLine::Parse(argc, argv, &error);
  if (!options) {
    if (!error.empty()) std::fprintf(stderr, "marenostrum: %s\n", error.c_str());
    std::fputs(CommandLine::Usage(), error.empty() ? stdout : stderr);
    return error.empty() ? 0 : 2;
  }
  // Folders and seed come before the startup check and the first scene: StartupProblem looks the
  // scene up among the assets, so the root must be set by then. A negative seed, the default,
  // leaves Random alone.
  if (!options->dataDir.empty()) Application::SetPersistentDataPath(options->dataDir);
  if (!options->assetsDir.empty()) ResourcePath::SetRoot(options->assetsDir);
  if (options->seed >= 0) Random::InitState(uint64_t(options->seed));
  if (const std::string problem = StartupProblem(*options); !problem.empty()) {
    std::fprintf(stderr, "marenostrum: %s\n", problem.c_str());
    return 2;
  }
  Screen::SetSize(options->width, options->height);
  Log::Info("Data folder: " + Application::persistentDataPath());
  const std::string& firstScene = options->scene.empty() ? defaultScene : options->scene;

  // AddStage appends and keeps what it is given, so Run is meant to be called once per process; a
  // second call would render every frame twice.
  GameLoop::AddStage(GameLoop::Stage::Render, [] { Renderer::RenderFrame(Screen::area()); });
  ScriptHooks::screenshot = &Screenshot::CaptureNow;
  // A screenshot or a script rules out the plain window, even with --windowed. RunScript looks at
  // options.windowed itself to decide whether its steps are shown.
  const bool windowed = !options->headless && options->screenshot.empty() && options->script.empty();
  if (!options->viewPort.empty()) return RunViewPort(*options);
  if (!options->script.empty()) return RunScript(*options, firstScene);
  return windowed ? RunWindow(*options, firstScene) : RunHeadless(*options, firstScene);
}

}  // namespace engine
