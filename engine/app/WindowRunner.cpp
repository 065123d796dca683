#include <epoxy/gl.h>
// epoxy first: it must own the GL declarations.
#include "engine/app/WindowRunner.h"

#include <SDL.h>

#include "engine/app/FramePacer.h"
#include "engine/app/GLWindow.h"
#include "engine/app/GameLoop.h"
#include "engine/app/SdlEvents.h"
#include "engine/platform/Application.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

constexpr int kDefaultFrameRate = 60;

// `applied` starts as neither NeverSleep nor SystemSetting, so the first call sets it.
void ApplySleepTimeout(int& applied) {
  const int wanted = Application::sleepTimeout();
  if (wanted == applied) return;
  applied = wanted;
  wanted == Application::NeverSleep ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void Play(GLWindow& window, SdlEvents& events, int frames) {
  int sleepTimeout = 0;
  FramePacer pacer;
  float delta = 1.0f / kDefaultFrameRate;
  for (int frame = 0; !Application::quitRequested() && (frames < 0 || frame < frames); ++frame) {
    events.Poll();
    ApplySleepTimeout(sleepTimeout);
    GameLoop::Frame(delta);
    window.Swap();
    const int fps = Application::targetFrameRate();
    delta = pacer.Pace(fps > 0 ? fps : kDefaultFrameRate);
  }
}

}  // namespace

bool WindowRunner::Run(const Options& options, const std::function<void()>& start) {
  // The phone's back key comes to the game (as Escape) instead of closing it.
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  auto window = GLWindow::Open(
      {.title = options.title, .width = options.width, .height = options.height, .fullscreen = options.fullscreen});
  if (!window) return false;
  SDL_GL_SetSwapInterval(1);  // vsync where the driver has it; the frame cap holds the rate elsewhere
  if (!Renderer::Init(RenderBackend::OpenGL)) return false;
  Application::SetHeadless(false);
  SdlEvents events(*window);
  start();
  Play(*window, events, options.frames);
  GameLoop::Shutdown();
  Renderer::Shutdown();
  return true;
}

}  // namespace engine
