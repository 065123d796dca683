#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace engine {

class GameObject;
class Scene;
class Transform;

// A template (prefab) loaded from "assets/<path>.json": a tree of objects with their
// components and field values. Instantiate builds a live copy.
struct Template {
  std::string path;
  nlohmann::json root;
};

class TemplateBuilder {
 public:
  // Builds the object tree of `node` under parent (or as a root of scene). Errors are
  // logged with the file and the place; bad parts are skipped, never fatal.
  // Returns the root, or nullptr when the node is not an object description.
  static GameObject* Build(const nlohmann::json& node, const std::string& file, Transform* parent, Scene* scene);
  // The number of errors reported while building since the last call to ResetErrors.
  static int errorCount();
  static void ResetErrors();
};

}  // namespace engine
