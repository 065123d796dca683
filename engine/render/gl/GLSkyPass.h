#pragma once
#include "engine/render/gl/GLApi.h"

#include "engine/render/SkyBackdrop.h"
#include "engine/render/gl/GLProgram.h"

namespace engine {

// Paints a SkyBackdrop over the whole screen with one full-screen triangle; the sky,
// the clouds and the waves are worked out per pixel.
class GLSkyPass {
 public:
  explicit GLSkyPass(GLDialect dialect);
  ~GLSkyPass();
  GLSkyPass(const GLSkyPass&) = delete;
  GLSkyPass& operator=(const GLSkyPass&) = delete;

  bool valid() const { return program_.valid(); }
  // `time` in seconds of game time: it runs the waves and the clouds.
  void Draw(const SkyBackdrop& sky, int width, int height, double time);

 private:
  void SetCamera(const SkyBackdrop& sky, int width, int height);
  void SetColors(const SkyBackdrop& sky);
  void SetWaves(const SkyBackdrop& sky, double time);

  GLProgram program_;
  GLuint vao_ = 0;
};

}  // namespace engine
