#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/math/Quaternion.h"
#include "engine/resources/Template.h"

namespace engine {

class GameObject;
class Transform;

// Loading of packaged resources by path ("Interfaces/TitleScreenInterface").
class Resources {
 public:
  // A template, parsed once and cached; nullptr (and a logged error) when it is
  // missing or malformed.
  static std::shared_ptr<const Template> LoadTemplate(const std::string& path);
  // True when a template of that path exists, without logging.
  static bool HasTemplate(const std::string& path);
  // A JSON resource, parsed; nullopt (and a logged error) when missing or malformed.
  static std::optional<nlohmann::json> LoadJson(const std::string& path);
  static void ClearCache();
};

// A live copy of a template, as a child of parent (a root of the active scene when
// null). Returns nullptr when the template is empty.
GameObject* Instantiate(const Template& original, Transform* parent = nullptr);
GameObject* Instantiate(const Template& original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);

}  // namespace engine
