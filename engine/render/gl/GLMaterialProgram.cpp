/*
 * Ties a shader's declared properties to uniform locations once, at construction, so that
 * SetMaterial only walks the slots and sends values. SetMaterial writes to whichever program is
 * current, so call Use first.
 */
#include "engine/render/gl/GLMaterialProgram.h"

namespace engine {

GLMaterialProgram::GLMaterialProgram(const std::string& name, GLDialect dialect, const std::string& vertex,
                                     const std::string& fragment, const Shader& shader)
    : program_(name, dialect, vertex.c_str(), fragment.c_str()) {
  if (!valid()) return;
  auto u = [this](const char* uniform) { return program_.Uniform(uniform); };
  // Filled by position: the names must stay in the order of Common's fields. A uniform the program
  // doesn't use gets -1, which glUniform calls ignore.
  common_ = {u("uModel"),      u("uNormalMatrix"), u("uViewProj"),   u("uInvViewProj"), u("uCameraPos"),
             u("uTime"),       u("uFar"),          u("uResolution"), u("uAmbient"),     u("uFogColor"),
             u("uFogParams"),  u("uSunDir"),       u("uSunColor"),   u("uSkyTop"),      u("uSkyBottom"),   u("uLightPos"),   u("uLightDir"),     u("uLightColor"), u("uLightParams")};
  int unit = 0;
  program_.Use();
  for (const ShaderProperty& p : shader.properties) {
    const GLint location = program_.Uniform(p.name.c_str());
    // Properties the program doesn't use get no slot and take no texture unit: if the first of
    // three textures is unused, the other two get units 0 and 1.
    if (location < 0) continue;
    const bool texture = p.type == ShaderProperty::Type::Texture;
    slots_.push_back({p, location, texture ? unit : -1});
    if (texture) glUniform1i(location, unit++);
  }
}

void GLMaterialProgram::SetMaterial(const Material& material, GLTextureCache& textures) const {
  for (const Slot& slot : slots_) {
    const std::string& name = slot.property.name;
    switch (slot.property.type) {
      case ShaderProperty::Type::Float:
        glUniform1f(slot.location, material.GetFloat(name));
        break;
      case ShaderProperty::Type::Color: {
        const Color c = material.GetColor(name);
        glUniform4f(slot.location, c.r, c.g, c.b, c.a);
        break;
      }
      case ShaderProperty::Type::Texture:
        glActiveTexture(GLenum(GL_TEXTURE0 + slot.unit));
        glBindTexture(GL_TEXTURE_2D, textures.Get(material.GetTexture(name)));
        break;
    }
  }
  // Texture binds act on the active unit, so later ones land on unit 0 again.
  glActiveTexture(GL_TEXTURE0);
}

}  // namespace engine
