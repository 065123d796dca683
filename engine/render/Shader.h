#pragma once
#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

// The order the 3-D stage draws in: opaque things first, then the water, then what
// blends over them (transparent meshes, particles, lines, text).
enum class RenderQueue { Background = 1000, Opaque = 2000, Water = 2500, Transparent = 3000, Overlay = 3500 };
enum class BlendMode { Opaque, Alpha, Additive };

struct ShaderProperty {
  enum class Type { Float, Color, Texture };
  std::string name;
  Type type = Type::Float;
  float number = 0;
  Color color = Color::White();
};

// What a material's shader is: the program the renderer draws it with, how it blends,
// and the named properties it reads with their defaults.
//   Lit          Lambert + Blinn-Phong under the scene's lights, vertex colours, fog;
//                _Color _MainTex _SpecColor _Shininess, night glow _Emission x _EmisColor
//                through _EmissionMap and the vertex alpha, _MKGlowTexStrength (the lit
//                picture glowing on); _Cull 0 draws both sides
//   Unlit        _Color x _TintColor x _EmisColor x _MainTex x vertex colour, fogged
//   Transparent  the same alpha blended
//   Additive     Transparent, added onto what is behind
//   Water        moving swell: _Color (deep) _ShallowColor _HorizonColor _WaveHeight
//                _WaveLength _WaveSpeed _SunGlint, the sky mirrored on it
//   Skybox       procedural sky: _SkyTopColor _SkyMidColor _SkyEquatorColor _GroundColor
//                _SkyExponent, sun disc _SunSize _SunTint
//                stars _StarColor (alpha their strength) turned by _StarRotation radians
class Shader {
 public:
  std::string name;
  RenderQueue queue = RenderQueue::Opaque;
  BlendMode blend = BlendMode::Opaque;
  std::vector<ShaderProperty> properties;

  // Null when no shader has that name.
  static const Shader* Find(const std::string& name);
  static const Shader& Lit();
  const ShaderProperty* Property(const std::string& name) const;
};

}  // namespace engine
