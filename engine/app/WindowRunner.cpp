#include "engine/render/gl/GLApi.h"
// GL first: it must own the GL declarations.
#include "engine/app/WindowRunner.h"

#include <SDL.h>
#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#endif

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

// One frame in the window; returns the real time the next frame should simulate.
class Frames {
 public:
  Frames(GLWindow& window, SdlEvents& events) : window_(window), events_(events) {}
  float Show(float delta) {
    events_.Poll();
    ApplySleepTimeout(sleepTimeout_);
    GameLoop::Frame(delta);
    window_.Swap();
#ifdef __EMSCRIPTEN__
    return pacer_.Pace(0);  // the browser's animation frames set the pace
#else
    const int fps = Application::targetFrameRate();
    return pacer_.Pace(fps > 0 ? fps : kDefaultFrameRate);
#endif
  }

 private:
  GLWindow& window_;
  SdlEvents& events_;
  FramePacer pacer_;
  int sleepTimeout_ = 0;
};

#ifdef __EMSCRIPTEN__
// A page cannot close its own tab: quitting stops the frames, shuts the game down as the
// desktop does (saves land), and lets the page say so.
void StopOnTheWeb() {
  emscripten_cancel_main_loop();
  GameLoop::Shutdown();
  Renderer::Shutdown();
  EM_ASM(if (Module.onGameQuit) Module.onGameQuit(););
}

// The browser owns the loop: a frame per animation frame, and this call never returns,
// so what the frames use stays alive for as long as the page.
void Play(Frames& frames, int) {
  static Frames* playing = &frames;
  static float delta = 1.0f / kDefaultFrameRate;
  emscripten_set_main_loop(
      [] {
        if (Application::quitRequested()) return StopOnTheWeb();
        delta = playing->Show(delta);
      },
      0, true);
}
#else
void Play(Frames& frames, int count) {
  float delta = 1.0f / kDefaultFrameRate;
  for (int frame = 0; !Application::quitRequested() && (count < 0 || frame < count); ++frame)
    delta = frames.Show(delta);
}
#endif

// Opens the window, starts the game, lets `play` run the frames, then shuts down.
bool Session(const WindowRunner::Options& options, const std::function<void()>& start,
             const std::function<void(Frames&)>& play) {
  // The phone's back key comes to the game (as Escape) instead of closing it.
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  auto window = GLWindow::Open(
      {.title = options.title, .width = options.width, .height = options.height, .fullscreen = options.fullscreen});
  if (!window) return false;
  SDL_GL_SetSwapInterval(1);  // vsync where the driver has it; the frame cap holds the rate elsewhere
  if (!Renderer::Init(RenderBackend::OpenGL)) return false;
  Application::SetHeadless(false);
  // On the heap: on the web the frames go on after this call's stack is gone.
  auto events = std::make_unique<SdlEvents>(*window);
  auto frames = std::make_unique<Frames>(*window, *events);
  start();
  play(*frames);
  GameLoop::Shutdown();
  Renderer::Shutdown();
  return true;
}

}  // namespace

bool WindowRunner::Run(const Options& options, const std::function<void()>& start) {
  return Session(options, start, [&options](Frames& frames) { Play(frames, options.frames); });
}

bool WindowRunner::RunSteps(const Options& options, const std::function<void()>& start,
                            const std::function<void(const Step& step)>& body) {
  return Session(options, start,
                 [&body](Frames& frames) { body([&frames] { frames.Show(1.0f / kDefaultFrameRate); }); });
}

}  // namespace engine
