#pragma once
#include <string>

namespace engine {

class Scene;

// A JSON picture of a loaded scene, for debugging:
//   { "scene": name, "objects": [ { name, tag, layer, active, position, rotation, scale,
//                                   components: [ { type, fields... } ], children } ] }
// Each entry of "objects" is an object description TemplateBuilder builds again, with
// references written as paths below that entry.
class SceneDump {
 public:
  static std::string Dump(const Scene& scene);
};

}  // namespace engine
