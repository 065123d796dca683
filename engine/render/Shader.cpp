/*
 * Keeps the built-in shaders in one constant table, built on first use and alive until the program
 * ends. Find and Property search it by exact name and return pointers into it, so callers may hold
 * them but don't own them. A name that isn't there gives null.
 */
#include "engine/render/Shader.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

using Type = ShaderProperty::Type;

// These three helpers fill one table entry each and leave the value its type doesn't use at a
// neutral default.
ShaderProperty F(const char* name, float value) { return {name, Type::Float, value, {}}; }
ShaderProperty C(const char* name, Color value) { return {name, Type::Color, 0, value}; }
ShaderProperty T(const char* name) { return {name, Type::Texture, 0, Color::White()}; }

// The list Unlit, Transparent and Additive share. Its colours are multiplied together, so white
// leaves the picture unchanged until a material sets one.
std::vector<ShaderProperty> TintedProperties() {
  return {C("_Color", Color::White()), T("_MainTex"), C("_TintColor", Color::White()),
          C("_EmisColor", Color::White())};
}

// Lit has to stay first, because Shader::Lit() takes index 0. A new shader also needs the array
// size raised; a size larger than the list would leave a nameless default entry that Find("")
// returns.
const std::array<Shader, 6>& All() {
  static const std::array<Shader, 6> shaders{{
      {"Lit",
       RenderQueue::Opaque,
       BlendMode::Opaque,
       {C("_Color", Color::White()), T("_MainTex"), C("_SpecColor", {0.25f, 0.25f, 0.25f}), F("_Shininess", 24),
        F("_Emission", 0), C("_EmisColor", {1, 0.85f, 0.55f}), T("_EmissionMap"), F("_MKGlowTexStrength", 0),
        F("_Cull", 1)}},
      {"Unlit", RenderQueue::Opaque, BlendMode::Opaque, TintedProperties()},
      {"Transparent", RenderQueue::Transparent, BlendMode::Alpha, TintedProperties()},
      {"Additive", RenderQueue::Transparent, BlendMode::Additive, TintedProperties()},
      {"Water",
       RenderQueue::Water,
       BlendMode::Opaque,
       {C("_Color", {0.02f, 0.12f, 0.2f}), C("_ShallowColor", {0.05f, 0.33f, 0.38f}),
        C("_HorizonColor", {0.72f, 0.8f, 0.88f}), F("_WaveHeight", 1), F("_WaveLength", 1), F("_WaveSpeed", 1),
        F("_SunGlint", 1), F("_Cull", 1)}},
      {"Skybox",
       RenderQueue::Background,
       BlendMode::Opaque,
       {C("_SkyTopColor", {0.13f, 0.33f, 0.66f}), C("_SkyMidColor", {0.38f, 0.6f, 0.86f}),
        C("_SkyEquatorColor", {0.82f, 0.86f, 0.9f}), C("_GroundColor", {0.32f, 0.36f, 0.4f}),
        F("_SkyExponent", 1), F("_SunSize", 0.04f), C("_SunTint", {1, 0.93f, 0.8f}), C("_StarColor", Color::Clear()),
        F("_StarRotation", 0)}},
  }};
  return shaders;
}

}  // namespace

const Shader* Shader::Find(const std::string& name) {
  const auto& all = All();
  auto it = std::find_if(all.begin(), all.end(), [&](const Shader& s) { return s.name == name; });
  return it == all.end() ? nullptr : &*it;
}

const Shader& Shader::Lit() { return All()[0]; }

const ShaderProperty* Shader::Property(const std::string& name) const {
  auto it = std::find_if(properties.begin(), properties.end(), [&](const ShaderProperty& p) { return p.name == name; });
  // Null tells that this shader has no such property: "_Shininess" is found on Lit but not on
  // Unlit.
  return it == properties.end() ? nullptr : &*it;
}

}  // namespace engine
