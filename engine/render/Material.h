#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/math/Color.h"
#include "engine/render/Image.h"
#include "engine/render/Shader.h"

namespace engine {

// A shader with its named float, colour and texture properties and keywords.
// Properties the material doesn't set read as the shader's defaults. Renderers hand
// out their own copies, so changing one object's colour never changes another's or
// the material file's.
class Material {
 public:
  // An unknown shader name logs an error and falls back to "Lit".
  explicit Material(const std::string& shaderName = "Lit");

  std::string name;
  const Shader& shader() const { return *shader_; }
  void SetShader(const std::string& shaderName);

  float GetFloat(const std::string& property) const;
  void SetFloat(const std::string& property, float value) { floats_[property] = value; }
  Color GetColor(const std::string& property) const;
  void SetColor(const std::string& property, const Color& value) { colors_[property] = value; }
  // Null reads as plain white.
  std::shared_ptr<const Image> GetTexture(const std::string& property) const;
  void SetTexture(const std::string& property, std::shared_ptr<const Image> texture);
  bool HasProperty(const std::string& property) const;

  Color color() const { return GetColor("_Color"); }
  void SetColor(const Color& value) { SetColor("_Color", value); }
  std::shared_ptr<const Image> mainTexture() const { return GetTexture("_MainTex"); }
  void SetMainTexture(std::shared_ptr<const Image> texture) { SetTexture("_MainTex", std::move(texture)); }

  void EnableKeyword(const std::string& keyword) { keywords_.insert(keyword); }
  void DisableKeyword(const std::string& keyword) { keywords_.erase(keyword); }
  bool IsKeywordEnabled(const std::string& keyword) const { return keywords_.count(keyword) > 0; }

  // A material file "Materials/<name>" (the fields of MaterialSpec), loaded once and
  // shared; null with a logged error (file and place) when it is missing or broken.
  static std::shared_ptr<Material> Load(const std::string& path);
  static void ClearCache();

 private:
  const Shader* shader_;
  std::map<std::string, float> floats_;
  std::map<std::string, Color> colors_;
  std::map<std::string, std::shared_ptr<const Image>> textures_;
  std::set<std::string> keywords_;
};

}  // namespace engine
