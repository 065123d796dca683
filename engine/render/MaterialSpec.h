#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

class FieldVisitor;
class Material;

// A material as templates and material files write it:
//   {"file": "Materials/Hull"}                                   the shared file
//   {"file": "Materials/Hull", "colors": [{"name": "_Color", "value": [1, 0, 0, 1]}]}
//   {"name": "Glass", "shader": "Transparent", "floats": [{"name": "_Emission", "value": 1}],
//    "textures": [{"name": "_MainTex", "value": "Textures/Glass"}], "keywords": ["_GLOW"]}
// With only "file" the renderers share the file's material; anything else makes a
// material of its own on top of the file (or of the shader alone).
struct MaterialSpec {
  struct FloatValue {
    std::string name;
    float value = 0;
    void Fields(FieldVisitor& v);
  };
  struct ColorValue {
    std::string name;
    Color value = Color::White();
    void Fields(FieldVisitor& v);
  };
  struct TextureValue {
    std::string name;
    std::string value;  // a picture resource or "gen:softcircle", "gen:white"
    void Fields(FieldVisitor& v);
  };

  std::string file;
  std::string name;
  std::string shader;
  std::vector<FloatValue> floats;
  std::vector<ColorValue> colors;
  std::vector<TextureValue> textures;
  std::vector<std::string> keywords;

  void Fields(FieldVisitor& v);
  // Null only when the file it names can't be loaded (already logged).
  std::shared_ptr<Material> Build() const;
  // Fills an existing material with the properties listed here.
  void ApplyTo(Material& material) const;
};

}  // namespace engine
