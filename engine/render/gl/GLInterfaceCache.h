#pragma once
#include "engine/render/gl/GLApi.h"

namespace engine {

// A transparent picture of the interface's size that the interface is drawn into and
// kept in between frames. Drawing alpha over transparent leaves premultiplied colour,
// so laying the picture on with (1, 1 - alpha) gives what drawing on screen would.
class GLInterfaceCache {
 public:
  GLInterfaceCache() = default;
  ~GLInterfaceCache();
  GLInterfaceCache(const GLInterfaceCache&) = delete;
  GLInterfaceCache& operator=(const GLInterfaceCache&) = delete;

  // Binds the picture for drawing, made or remade at this size (then `remade` is set:
  // its pixels are unknown); false, with nothing bound, when the driver can't make one.
  bool Begin(int width, int height, bool& remade);
  GLuint texture() const { return texture_; }
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  void Release();

  GLuint framebuffer_ = 0, texture_ = 0;
  int width_ = 0, height_ = 0;
  bool failed_ = false;
};

}  // namespace engine
