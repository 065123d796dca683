#pragma once
#include "engine/render/gl/GLApi.h"

#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/gl/GLProgram.h"
#include "engine/render/gl/GLTextureCache.h"

namespace engine {

// A program of the 3-D stage with the uniforms every such program may read (the
// camera, fog, lights, sun) and a uniform per property of its shader, each named as
// the property ("_Color", "_Emission", "_MainTex").
class GLMaterialProgram {
 public:
  struct Common {
    GLint model, normalMatrix, viewProj, invViewProj, cameraPos, time, farClip, resolution;
    GLint ambient, fogColor, fogParams, sunDir, sunColor, skyTop, skyBottom;
    GLint lightPos, lightDir, lightColor, lightParams;
  };

  GLMaterialProgram(const std::string& name, GLDialect dialect, const std::string& vertex,
                    const std::string& fragment, const Shader& shader);
  bool valid() const { return program_.valid(); }
  void Use() const { program_.Use(); }
  const Common& common() const { return common_; }
  // Every property of the shader from the material, or the shader's default; textures
  // go on units 0, 1, ... in the order the shader lists them.
  void SetMaterial(const Material& material, GLTextureCache& textures) const;

 private:
  struct Slot {
    ShaderProperty property;
    GLint location;
    int unit;
  };
  GLProgram program_;
  Common common_{};
  std::vector<Slot> slots_;
};

}  // namespace engine
