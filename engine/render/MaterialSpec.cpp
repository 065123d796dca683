/*
 * Holds a material's description as plain fields and turns it into a Material. Build starts from
 * the named file's material or a fresh one, and ApplyTo lays the remaining fields over it.
 */
#include "engine/render/MaterialSpec.h"

#include "engine/render/Material.h"
#include "engine/render/TextureLoader.h"
#include "engine/resources/FieldVisitor.h"

namespace engine {

void MaterialSpec::FloatValue::Fields(FieldVisitor& v) {
  v.Field("name", name);
  v.Field("value", value);
}

void MaterialSpec::ColorValue::Fields(FieldVisitor& v) {
  v.Field("name", name);
  v.Field("value", value);
}

void MaterialSpec::TextureValue::Fields(FieldVisitor& v) {
  v.Field("name", name);
  v.Field("value", value);
}

void MaterialSpec::Fields(FieldVisitor& v) {
  v.Field("file", file);
  v.Field("name", name);
  v.Field("shader", shader);
  v.Field("floats", floats);
  v.Field("colors", colors);
  v.Field("textures", textures);
  v.Field("keywords", keywords);
}

std::shared_ptr<Material> MaterialSpec::Build() const {
  const bool ownProperties = !name.empty() || !shader.empty() || !floats.empty() || !colors.empty() ||
                             !textures.empty() || !keywords.empty();
  std::shared_ptr<Material> material;
  if (!file.empty()) {
    material = Material::Load(file);
    // Null leaves the choice of a substitute to the caller, as MaterialSlots does with its
    // fallback shader.
    if (!material) return nullptr;
    // A spec naming only a file gives the cached object itself, shared with its other users.
    if (!ownProperties) return material;
    // Overrides go on a copy, or they would change the cached material.
    material = std::make_shared<Material>(*material);
  } else {
    material = std::make_shared<Material>();
  }
  ApplyTo(*material);
  return material;
}

// Empty fields leave the base as it was, so keywords can be added but not removed; of two entries
// with one name, the later wins.
void MaterialSpec::ApplyTo(Material& material) const {
  if (!name.empty()) material.name = name;
  if (!shader.empty() && shader != material.shader().name) material.SetShader(shader);
  for (const FloatValue& f : floats) material.SetFloat(f.name, f.value);
  for (const ColorValue& c : colors) material.SetColor(c.name, c.value);
  for (const TextureValue& t : textures) material.SetTexture(t.name, TextureLoader::Load(t.value));
  for (const std::string& k : keywords) material.EnableKeyword(k);
}

}  // namespace engine
