#pragma once
#include <string>

namespace engine {

// The GLSL of the 3-D stage's programs, written once for GL ES 3.0 and GL 3.3.
struct GLWorldShaders {
  static std::string MeshVertex();
  static std::string LitFragment();
  static std::string UnlitFragment();
  static std::string WaterVertex();
  // Without ripples, the sea shades from the waves of the grid alone.
  static std::string WaterFragment(bool ripples);
  static std::string SkyVertex();
  static std::string SkyFragment();
};

}  // namespace engine
