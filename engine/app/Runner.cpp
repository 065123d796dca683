#include "engine/app/Runner.h"

#include <cstdio>

#include "engine/app/CommandLine.h"
#include "engine/app/GameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/resources/ResourcePath.h"

namespace engine {
namespace {

constexpr float kHeadlessFrame = 1.0f / 60.0f;
// Until the window runner exists, a run without a frame count plays ten minutes.
constexpr int kDefaultHeadlessFrames = 60 * 60 * 10;

}  // namespace

void Runner::RunHeadlessFrames(int frames) {
  for (int i = 0; i < frames && !Application::quitRequested(); ++i) GameLoop::Frame(kHeadlessFrame);
}

int Runner::Run(int argc, const char* const* argv, const std::string& firstScene) {
  std::string error;
  auto options = CommandLine::Parse(argc, argv, &error);
  if (!options) {
    if (!error.empty()) std::fprintf(stderr, "marenostrum: %s\n", error.c_str());
    std::fputs(CommandLine::Usage(), error.empty() ? stdout : stderr);
    return error.empty() ? 0 : 2;
  }
  if (!options->dataDir.empty()) Application::SetPersistentDataPath(options->dataDir);
  if (!options->assetsDir.empty()) ResourcePath::SetRoot(options->assetsDir);
  if (options->seed >= 0) Random::InitState(uint64_t(options->seed));
  Screen::SetSize(options->width, options->height);
  Application::SetHeadless(true);
  if (!options->headless) Log::Warning("No window support in this build yet; running headless.");

  Log::Info("Data folder: " + Application::persistentDataPath());
  SceneManager::LoadSceneNow(firstScene);
  RunHeadlessFrames(options->frames >= 0 ? options->frames : kDefaultHeadlessFrames);
  GameLoop::Shutdown();
  return 0;
}

}  // namespace engine
