#pragma once
#include "engine/render/gl/GLApi.h"

#include <map>
#include <memory>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderList.h"
#include "engine/render/gl/GLMaterialProgram.h"
#include "engine/render/gl/GLMeshCache.h"
#include "engine/render/gl/GLTextureCache.h"

namespace engine {

// Draws what one camera sees: its clear, the sky, then the sorted list of meshes.
class GLWorldPass {
 public:
  // A water material with this keyword leaves out the per-pixel ripples (the cheaper seas).
  static constexpr const char* kSimpleWater = "_SIMPLE_WATER";

  explicit GLWorldPass(GLDialect dialect);
  ~GLWorldPass();
  GLWorldPass(const GLWorldPass&) = delete;
  GLWorldPass& operator=(const GLWorldPass&) = delete;

  bool valid() const;
  // `first`: the first camera of the frame clears whatever its flags say.
  void Draw(const Camera& camera, const RenderList& list, bool first, int width, int height, double time,
            RenderStats& stats);
  // Frees the buffers and textures of meshes and pictures no longer held.
  void EvictUnused();

 private:
  struct Frame {
    const RenderList* list;
    int width, height;
    float time;
  };
  void Clear(const Camera& camera, bool first) const;
  void DrawSky(const Frame& frame, RenderStats& stats);
  void DrawItem(const Frame& frame, const engine::DrawItem& item, RenderStats& stats);
  const GLMaterialProgram& ProgramFor(const Material& material, const std::vector<const LightData*>& lights);
  // The lit program for that many lights, the first `vertexLights` of them worked out at
  // the vertices (below 0: all per pixel), compiled the first time a draw needs it.
  const GLMaterialProgram& Lit(int lights, int vertexLights);
  // The day's sky, or the night's with stars, compiled when first needed.
  const GLMaterialProgram& Sky(bool starry);
  void SetFrameUniforms(const GLMaterialProgram& program, const Frame& frame) const;
  static void SetLights(const GLMaterialProgram& program, const std::vector<const LightData*>& lights);
  static void SetBlend(const Material& material);

  GLDialect dialect_;
  GLMeshCache meshes_;
  GLTextureCache textures_{GLTextureCache::Use::World};
  std::map<std::pair<int, int>, std::unique_ptr<GLMaterialProgram>> lit_;  // by lights and vertex lights
  GLMaterialProgram unlit_, water_, simpleWater_, sky_;
  std::unique_ptr<GLMaterialProgram> starrySky_;
  GLuint skyVao_ = 0;
  bool litCompiles_ = false;
  const GLMaterialProgram* current_ = nullptr;
};

}  // namespace engine
