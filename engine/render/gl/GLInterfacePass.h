#pragma once
#include <epoxy/gl.h>

#include <cstdint>
#include <vector>

#include "engine/platform/ScreenArea.h"
#include "engine/render/DrawList2D.h"
#include "engine/render/gl/GLProgram.h"
#include "engine/render/gl/GLTextureCache.h"

namespace engine {

// Draws the interface layer: the triangles of a DrawList2D, alpha blended over what is
// already on screen, each command with its picture and clip rectangle. Triangles whose
// corners are all fully transparent (touch catchers, faded-out panels) are left out:
// blending them changes no pixel but costs a whole screen of fill on a phone. Commands
// without a picture draw with a program that samples none.
class GLInterfacePass {
 public:
  explicit GLInterfacePass(GLDialect dialect);
  ~GLInterfacePass();
  GLInterfacePass(const GLInterfacePass&) = delete;
  GLInterfacePass& operator=(const GLInterfacePass&) = delete;

  bool valid() const { return program_.valid() && plain_.valid(); }
  // The list's pixels are the area's, origin at its top-left.
  void Draw(const DrawList2D& list, const ScreenArea& area, GLTextureCache& textures);

 private:
  struct Range {
    uint32_t first, count;
  };
  void Upload(const DrawList2D& list);
  static void Clip(const ClipRect& clip, const ScreenArea& area);

  GLProgram program_, plain_;  // pictures, plain colour
  GLint screenSize_ = -1, plainScreenSize_ = -1;
  GLuint vao_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0;
  std::vector<uint32_t> visible_;  // the indices drawn, command after command
  std::vector<Range> ranges_;      // each command's share of them
};

}  // namespace engine
