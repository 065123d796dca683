#pragma once
#include "engine/render/gl/GLApi.h"

#include <cstdint>
#include <vector>

#include "engine/platform/ScreenArea.h"
#include "engine/render/DrawList2D.h"
#include "engine/render/InterfaceDamage.h"
#include "engine/render/gl/GLInterfaceCache.h"
#include "engine/render/gl/GLProgram.h"
#include "engine/render/gl/GLTextureCache.h"

namespace engine {

// Draws the interface layer: the triangles of a DrawList2D, alpha blended over what is
// already on screen, each command with its picture and clip rectangle. Triangles whose
// corners are all fully transparent (touch catchers, faded-out panels) are left out:
// blending them changes no pixel but costs a whole screen of fill on a phone. Commands
// without a picture draw with a program that samples none.
// With caching on, the interface is kept in a picture between frames and only the parts
// that changed are drawn again; the picture is then laid over the 3-D stage where the
// interface has anything.
class GLInterfacePass {
 public:
  explicit GLInterfacePass(GLDialect dialect);
  ~GLInterfacePass();
  GLInterfacePass(const GLInterfacePass&) = delete;
  GLInterfacePass& operator=(const GLInterfacePass&) = delete;

  bool valid() const { return program_.valid() && plain_.valid(); }
  // The list's pixels are the area's, origin at its top-left.
  void Draw(const DrawList2D& list, const ScreenArea& area, GLTextureCache& textures);
  void SetCaching(bool on);
  // Share of the area drawn again into the cache by the last Draw: 1 drawn afresh, 0 unchanged.
  float lastRedrawn() const { return lastRedrawn_; }

 private:
  void SelectVisible(const DrawList2D& list);
  void Upload(const DrawList2D& list);
  // Draws the commands that reach `limit`, clipped to it, into a target whose pixels start at `origin`.
  void DrawCommands(const DrawList2D& list, const ScreenArea& origin, const PixelRect& limit,
                    GLTextureCache& textures);
  void DrawIntoCache(const DrawList2D& list, const std::vector<PixelRect>& changed, GLTextureCache& textures);
  void LayCache(const ScreenArea& area);
  static void Scissor(const PixelRect& rect, const ScreenArea& origin);

  GLProgram program_, plain_;  // pictures, plain colour
  GLint screenSize_ = -1, plainScreenSize_ = -1;
  GLuint vao_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0;
  std::vector<uint32_t> visible_;  // the indices drawn, command after command
  std::vector<IndexRange> ranges_;  // each command's share of them
  InterfaceDamage damage_;
  GLInterfaceCache cache_;
  bool caching_ = true, cacheCurrent_ = false;
  float lastRedrawn_ = 1;
};

}  // namespace engine
