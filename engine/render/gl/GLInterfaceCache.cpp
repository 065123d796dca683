/*
 * Owns an offscreen RGBA8 texture and the framebuffer that draws into it, remade when the asked
 * size differs from the kept one. Release resets everything except failed_, so after one failure
 * Begin gives up at once.
 */
#include "engine/render/gl/GLInterfaceCache.h"

#include <string>

#include "engine/core/Log.h"

namespace engine {

GLInterfaceCache::~GLInterfaceCache() { Release(); }

// GL ignores the name 0 in these deletes, so this may run before anything was made, or twice.
void GLInterfaceCache::Release() {
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteTextures(1, &texture_);
  framebuffer_ = texture_ = 0;
  width_ = height_ = 0;
}

bool GLInterfaceCache::Begin(int width, int height, bool& remade) {
  remade = false;
  if (failed_) return false;
  if (width != width_ || height != height_) {
    Release();
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    // The default minifying filter wants mipmaps; without this the texture would be incomplete, as
    // it has only level 0.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
      // The interface is then drawn straight on screen every frame, as it looks the same.
      Log::Warning("The interface cache can't be made (status " + std::to_string(status) +
                   "); the interface is drawn afresh every frame");
      Release();
      failed_ = true;
      return false;
    }
    // Kept only on success, so that the next Begin at this size skips the block and finds its
    // pixels intact.
    width_ = width;
    height_ = height;
    remade = true;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, width, height);
  return true;
}

}  // namespace engine
