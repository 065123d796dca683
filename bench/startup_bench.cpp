// How quickly the game shows its first frame and its title screen, headless with the
// offscreen renderer. Prints the figures; run it on purpose, it is not a test.
#include <cstdio>

#include "BenchMeasures.h"
#include "engine/app/GLWindow.h"
#include "engine/app/GameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/render/Renderer.h"
#include "game/screens/AssetsLoaderManager.h"
#include "game/screens/GenericInterfaceController.h"

namespace {

// Set during static initialisation, before main runs. Whatever the system does to load the program
// before that is not in the figures.
const auto kProcessStart = Clock::now();

// The step is fixed, however long a frame really takes: 600 calls are ten seconds of game time.
void Frame() { engine::GameLoop::Frame(1.0f / 60.0f); }

bool TitleReady() {
  // The screen is looked up again on each call because it may not exist yet; until it does, the
  // answer is false.
  engine::GameObject* title = engine::GameObject::Find("TitleScreenInterface");
  auto* screen = title ? title->GetComponent<GenericInterfaceController>() : nullptr;
  return screen && screen->buttonsAreEnabled();
}

}  // namespace

int main() {
  engine::Log::SetEcho(false);
  // An array rather than a pointer to a literal, because mkdtemp writes the final name into it.
  // Each run starts with a new, empty data folder.
  char folder[] = "/tmp/marenostrum-bench-XXXXXX";
  engine::Application::SetPersistentDataPath(mkdtemp(folder));
  engine::Screen::SetSize(1920, 1080);
  const double beforeWindowMs = MsSince(kProcessStart);
  auto window = engine::GLWindow::Open({.title = "bench", .width = 1920, .height = 1080, .offscreen = true});
  if (!window || !engine::Renderer::Init(engine::RenderBackend::OpenGL)) {
    std::puts("startup_bench: no offscreen GL context; nothing measured");
    return 0;
  }
  engine::GameLoop::AddStage(engine::GameLoop::Stage::Render,
                             [] { engine::Renderer::RenderFrame(engine::Screen::width(), engine::Screen::height()); });

  // Counted from process start like beforeWindowMs, so the report subtracts: 65 ms here and 20 ms
  // before the window make 45 ms for the context.
  const double contextMs = MsSince(kProcessStart);
  engine::SceneManager::LoadSceneNow("MainScene");
  Frame();
  engine::Renderer::ReadPixels();  // waits until the frame is really drawn
  const double firstFrameMs = MsSince(kProcessStart);

  int frames = 0;
  // Plays through the start-up delay, which is not timed. It ends at a popup or once the
  // transition runs, and the limit of 600 frames keeps it from waiting forever.
  while (!AssetsLoaderManager::currentPopup && frames < 600) {
    Frame();
    ++frames;
    if (engine::FindObjectOfType<AssetsLoaderManager>() &&
        engine::FindObjectOfType<AssetsLoaderManager>()->transitionRunning())
      break;
  }
  const auto loadStart = Clock::now();
  int transitionFrames = 0;
  while (!TitleReady() && transitionFrames < 600) {
    Frame();
    ++transitionFrames;
  }
  // This is real time, not game time: 30 frames that take 5 ms each give 150 ms, though the game's
  // clock moved on by half a second.
  const double titleMs = MsSince(loadStart);

  std::printf("process start -> first rendered frame: %.1f ms (target <= 100 ms; %.1f ms of it before the window, "
              "%.1f ms opening the GL context)\n",
              firstFrameMs, beforeWindowMs, contextMs - beforeWindowMs);
  std::printf("start-up delay over -> title buttons enabled: %.1f ms over %d frames (target <= 300 ms)\n", titleMs,
              transitionFrames);
  engine::GameLoop::Shutdown();
  engine::Renderer::Shutdown();
  return TitleReady() ? 0 : 1;
}
