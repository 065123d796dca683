#pragma once

namespace engine {

class Scene;

// Fills a scene with the objects of its file "Scenes/<scene name>":
//   { "objects": [ <object description>, ... ] }
class SceneFile {
 public:
  // False when the file is missing or unreadable; the scene then stays empty.
  static bool Populate(Scene& scene);
};

}  // namespace engine
