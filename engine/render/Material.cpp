/*
 * Reads float and colour properties from the material's own values first and the shader's defaults
 * second, and loads material files through a cache keyed by path. A file goes from JSON into a
 * MaterialSpec, whose Build makes the Material.
 */
#include "engine/render/Material.h"

#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/render/MaterialSpec.h"
#include "engine/resources/JsonFieldReader.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

std::unordered_map<std::string, std::shared_ptr<Material>>& Cache() {
  static std::unordered_map<std::string, std::shared_ptr<Material>> cache;
  return cache;
}

std::shared_ptr<Material> Read(const std::string& path) {
  auto json = Resources::LoadJson(path);
  if (!json) return nullptr;
  if (!json->is_object()) {
    Log::Error(path + ": a material file must be a JSON object");
    return nullptr;
  }
  MaterialSpec spec;
  JsonFieldReader reader(*json, "material", [&path](const std::string& where, const std::string& what) {
    Log::Error(path + ": " + where + ": " + what);
  });
  spec.Fields(reader);
  // Must follow Fields, since it reports the members that reading left over.
  reader.ReportUnreadMembers();
  if (!spec.file.empty()) {
    Log::Error(path + ": a material file can't name another file ('" + spec.file + "'); ignored");
    // With no file named, Build makes a fresh material and doesn't call Load, so a file naming
    // itself can't recurse.
    spec.file.clear();
  }
  // "Materials/Red" gives "Red"; without a slash, npos + 1 wraps to 0 and the whole path is the
  // name.
  if (spec.name.empty()) spec.name = path.substr(path.find_last_of('/') + 1);
  return spec.Build();
}

}  // namespace

Material::Material(const std::string& shaderName) : shader_(&Shader::Lit()) { SetShader(shaderName); }

// Leaves a valid shader in place even for an unknown name, which the getters rely on when they
// dereference shader_. Values already set are kept across the change.
void Material::SetShader(const std::string& shaderName) {
  const Shader* found = Shader::Find(shaderName);
  if (!found) Log::Error("Material " + name + ": no shader '" + shaderName + "'; drawn with Lit");
  shader_ = found ? found : &Shader::Lit();
}

float Material::GetFloat(const std::string& property) const {
  if (auto it = floats_.find(property); it != floats_.end()) return it->second;
  const ShaderProperty* p = shader_->Property(property);
  // A property that neither the material nor the shader knows reads as 0.
  return p ? p->number : 0.0f;
}

Color Material::GetColor(const std::string& property) const {
  if (auto it = colors_.find(property); it != colors_.end()) return it->second;
  const ShaderProperty* p = shader_->Property(property);
  return p ? p->color : Color::Clear();
}

std::shared_ptr<const Image> Material::GetTexture(const std::string& property) const {
  auto it = textures_.find(property);
  return it == textures_.end() ? nullptr : it->second;
}

void Material::SetTexture(const std::string& property, std::shared_ptr<const Image> texture) {
  textures_[property] = std::move(texture);
}

bool Material::HasProperty(const std::string& property) const {
  return shader_->Property(property) || floats_.count(property) || colors_.count(property) ||
         textures_.count(property);
}

// Callers with the same path get the same object, so a change to it shows for all of them. A
// failed load isn't cached, so the next call tries again.
std::shared_ptr<Material> Material::Load(const std::string& path) {
  auto& cache = Cache();
  if (auto it = cache.find(path); it != cache.end()) return it->second;
  auto material = Read(path);
  if (material) cache[path] = material;
  return material;
}

// Materials still held elsewhere live on, but the next Load of their path makes a separate object.
void Material::ClearCache() { Cache().clear(); }

}  // namespace engine
