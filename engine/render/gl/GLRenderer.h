#pragma once
#include <memory>
#include <vector>

#include "engine/platform/ScreenArea.h"
#include "engine/render/DrawList2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/RenderStats.h"
#include "engine/render/SkyBackdrop.h"
#include "engine/render/gl/GLInterfacePass.h"
#include "engine/render/gl/GLSceneTarget.h"
#include "engine/render/gl/GLSkyPass.h"
#include "engine/render/gl/GLTextureCache.h"
#include "engine/render/gl/GLWorldPass.h"

namespace engine {

// Draws frames with the OpenGL ES 3.0 or OpenGL 3.3 context current on this thread.
class GLRenderer {
 public:
  // Null (the reason logged) when the context is older than that or a shader fails.
  static std::unique_ptr<GLRenderer> Create();

  // Into the game's area of the window, the rest black: the cameras in order, each with
  // its sky and meshes; with none, the backdrop (if any), at `sceneScale` of the size (at
  // most 1) and stretched to it. The interface goes on top at full size.
  void Draw(const ScreenArea& area, float sceneScale, const std::vector<Camera*>& cameras, const SkyBackdrop* sky,
            const DrawList2D& list, RenderStats& stats);
  // What the last Draw left in the area, rows top to bottom, opaque.
  std::shared_ptr<Image> ReadPixels(const ScreenArea& area) const;
  // Off: the interface is drawn afresh every frame, as the reference for the cached one.
  void SetInterfaceCaching(bool on) { interface_.SetCaching(on); }

 private:
  explicit GLRenderer(GLDialect dialect);
  void DrawScene(int width, int height, const std::vector<Camera*>& cameras, const SkyBackdrop* sky,
                 RenderStats& stats);

  GLTextureCache textures_;
  GLSkyPass sky_;
  GLWorldPass world_;
  GLInterfacePass interface_;
  GLSceneTarget sceneTarget_;
};

}  // namespace engine
