#include "engine/render/gl/GLApi.h"
// GL first: it must own the GL declarations, SDL only adds the window side.
#include "engine/app/GLWindow.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

void SetContextAttributes(bool es) {
  SDL_GL_ResetAttributes();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, es ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, es ? 0 : 3);
  if (!es) SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
}

// Video and the GL driver, once up, stay up until the process ends: drivers keep
// process-wide state that an unload in mid-run strands (leak checkers see it too).
bool StartVideo(bool offscreen) {
  if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
  if (offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
  Log::Error(std::string("No video: ") + SDL_GetError());
  return false;
}

void KeepDriverLoaded() {
  [[maybe_unused]] static const bool kept = SDL_GL_LoadLibrary(nullptr) == 0;
}

}  // namespace

std::unique_ptr<GLWindow> GLWindow::Open(const Options& options) {
  if (!StartVideo(options.offscreen)) return nullptr;
  std::unique_ptr<GLWindow> window(new GLWindow());
  if (!(options.tryES && window->TryContext(options, true)) && !window->TryContext(options, false)) return nullptr;
  KeepDriverLoaded();
  Log::Info(std::string("Window on the ") + SDL_GetCurrentVideoDriver() + " video driver with an " +
            (window->es_ ? "OpenGL ES 3.0" : "OpenGL 3.3 core") + " context");
  return window;
}

bool GLWindow::TryContext(const Options& options, bool es) {
  SetContextAttributes(es);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  flags |= options.offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  // A window is made for the one context kind it was created with; each try starts afresh.
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                             options.height, flags);
  if (window_) context_ = SDL_GL_CreateContext(window_);
  if (context_) {
    es_ = es;
    return true;
  }
  Log::Warning(std::string("No ") + (es ? "OpenGL ES 3.0" : "OpenGL 3.3 core") + " context: " + SDL_GetError());
  if (window_) SDL_DestroyWindow(window_);
  window_ = nullptr;
  return false;
}

GLWindow::~GLWindow() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
}

void GLWindow::Swap() { SDL_GL_SwapWindow(window_); }

void GLWindow::DrawableSize(int& width, int& height) const { SDL_GL_GetDrawableSize(window_, &width, &height); }

void GLWindow::ToggleFullscreen() {
  const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

}  // namespace engine
