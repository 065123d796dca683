#pragma once
#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

// An SDL window with a current GL context: OpenGL ES 3.0 where the system offers it,
// else OpenGL 3.3 core. Offscreen windows use SDL's offscreen driver (EGL, no display).
class GLWindow {
 public:
  struct Options {
    std::string title;
    int width = 1280;
    int height = 720;
    bool offscreen = false;  // hidden, on SDL's offscreen driver
    bool fullscreen = false;
    bool tryES = true;  // false: straight to OpenGL 3.3 core, as on systems without ES
  };

  // Null, with the reason logged, when no window or context can be made.
  static std::unique_ptr<GLWindow> Open(const Options& options);
  ~GLWindow();
  GLWindow(const GLWindow&) = delete;
  GLWindow& operator=(const GLWindow&) = delete;

  SDL_Window* window() const { return window_; }
  bool isES() const { return es_; }
  void Swap();
  // The size in pixels (it differs from the window's size on high-density screens).
  void DrawableSize(int& width, int& height) const;
  void ToggleFullscreen();

 private:
  GLWindow() = default;
  bool TryContext(const Options& options, bool es);

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool es_ = false;
};

}  // namespace engine
