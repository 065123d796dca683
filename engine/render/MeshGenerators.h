#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/render/Mesh.h"

namespace engine {

// Meshes made by code, named by key: "gen:box?x=2&y=1&z=4", "gen:plane?size=100&segments=20".
// The part before '?' names the generator; the rest are its number or text parameters.
// Each key is built once and shared. Built in: box (x, y, z), plane (size or x/z,
// segments), cylinder (radius, height, segments), sphere (radius, segments). The game
// registers its own (hulls, buildings) the same way.
class MeshGenerators {
 public:
  class Params {
   public:
    float Float(const std::string& name, float fallback) const;
    int Int(const std::string& name, int fallback, int min, int max) const;
    std::string Text(const std::string& name, const std::string& fallback = "") const;
    std::map<std::string, std::string> values;
  };
  using Generator = std::function<std::shared_ptr<Mesh>(const Params&)>;

  static void Register(const std::string& name, Generator generator);
  // The mesh for a key; null with a logged error when the key is malformed, names no
  // generator, or the generator makes an invalid mesh.
  static std::shared_ptr<const Mesh> Get(const std::string& key);
  static bool IsKey(const std::string& text) { return text.rfind("gen:", 0) == 0; }
  static void ClearCache();
};

}  // namespace engine
