/*
 * Keeps one framebuffer with a colour and a depth-stencil renderbuffer, and rebuilds it only when
 * the requested size changes. Begin comes first and binds the target, the scene is then drawn, and
 * Present copies it out using the size Begin stored. A build that fails once is remembered, so
 * later calls return false at once instead of trying and logging again every frame.
 */
#include "engine/render/gl/GLSceneTarget.h"

#include <string>

#include "engine/core/Log.h"

namespace engine {

GLSceneTarget::~GLSceneTarget() { Release(); }

// GL ignores the name 0 in these deletes, so this also works on a target that was never built.
// Zeroing the size makes the next Begin build afresh.
void GLSceneTarget::Release() {
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteRenderbuffers(1, &color_);
  glDeleteRenderbuffers(1, &depth_);
  framebuffer_ = color_ = depth_ = 0;
  width_ = height_ = 0;
}

bool GLSceneTarget::Begin(int width, int height) {
  if (failed_) return false;
  if (width != width_ || height != height_) {
    Release();
    glGenFramebuffers(1, &framebuffer_);
    glGenRenderbuffers(1, &color_);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, color_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
      // Drawing at full size still works; only the saving is lost.
      Log::Warning("The scaled scene target can't be made (status " + std::to_string(status) +
                   "); the scene is drawn at the screen's resolution");
      Release();
      failed_ = true;
      return false;
    }
    width_ = width;
    height_ = height;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, width, height);
  return true;
}

void GLSceneTarget::Present(const ScreenArea& area) const {
  const int right = area.x + area.width, top = area.y + area.height;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // The blit takes corners, not sizes. GL_LINEAR is allowed because only colour is copied; a depth
  // blit would need GL_NEAREST.
  glBlitFramebuffer(0, 0, width_, height_, area.x, area.y, right, top, GL_COLOR_BUFFER_BIT, GL_LINEAR);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(area.x, area.y, area.width, area.height);
}

}  // namespace engine
