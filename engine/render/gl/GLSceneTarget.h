#pragma once
#include "engine/render/gl/GLApi.h"

#include "engine/platform/ScreenArea.h"

namespace engine {

// An offscreen colour and depth target the 3-D stage draws into below the screen's
// resolution, then stretched onto the screen before the interface goes on top at full
// sharpness: the render-resolution setting of slow devices.
class GLSceneTarget {
 public:
  GLSceneTarget() = default;
  ~GLSceneTarget();
  GLSceneTarget(const GLSceneTarget&) = delete;
  GLSceneTarget& operator=(const GLSceneTarget&) = delete;

  // Binds a target of this size for drawing (made or remade as needed); false, with the
  // screen still bound, when the driver can't make one.
  bool Begin(int width, int height);
  // Stretches what was drawn onto the game's area of the window and binds the window again.
  void Present(const ScreenArea& area) const;

 private:
  void Release();

  GLuint framebuffer_ = 0, color_ = 0, depth_ = 0;
  int width_ = 0, height_ = 0;
  bool failed_ = false;
};

}  // namespace engine
