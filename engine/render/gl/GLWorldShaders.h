#pragma once
#include <string>

namespace engine {

// The GLSL of the 3-D stage's programs, written once for GL ES 3.0 and GL 3.3.
struct GLWorldShaders {
  static std::string MeshVertex();
  // The lights' loop is unrolled for a given number of lights.
  static std::string LitFragment(int lights);
  static std::string UnlitFragment();
  // Without ripples, the sea shades from the waves of the grid alone, at its vertices.
  static std::string WaterVertex(bool ripples);
  static std::string WaterFragment(bool ripples);
  static std::string SkyVertex();
  static std::string SkyFragment();
};

}  // namespace engine
