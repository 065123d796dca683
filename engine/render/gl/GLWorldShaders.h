#pragma once
#include <string>

namespace engine {

// The GLSL of the 3-D stage's programs, written once for GL ES 3.0 and GL 3.3.
struct GLWorldShaders {
  static std::string MeshVertex();
  // The lights' loop is unrolled for a given number of lights. With `vertexLights` at 0
  // or more, the vertices are lit by that many of the first lights and the pixels
  // interpolate, the others lit per pixel; below 0 every light is per pixel.
  static std::string LitVertex(int lights, int vertexLights);
  static std::string LitFragment(int lights, int vertexLights);
  static std::string UnlitFragment();
  // Without ripples, the sea shades from the waves of the grid alone, at its vertices.
  static std::string WaterVertex(bool ripples);
  static std::string WaterFragment(bool ripples);
  static std::string SkyVertex();
  // Without stars for the day: a software rasteriser works out both sides of a branch.
  static std::string SkyFragment(bool stars);
};

}  // namespace engine
